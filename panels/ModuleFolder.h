#pragma once

#include <QString>

// The folder of the running program, ending in a separator.
QString GetModuleFolder();

// Where a picture of the images folder is read from: "Data/Images/<file>" beside
// the program, or else in the installed data folder. An empty file name names the
// folder itself, which loads as no picture.
QString PicturePath(const QString& file);
