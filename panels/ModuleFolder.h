#pragma once

#include <QString>

// The folder of the running program, ending in a separator.
QString GetModuleFolder();

// A file of the program's data ("help/index.html"): beside the program, or in the
// installed data folder; the first path when it is nowhere.
QString DataFilePath(const QString& relative);

// Where a picture of the images folder is read from: "Data/Images/<file>" beside
// the program, or else in the installed data folder. An empty file name names the
// folder itself, which loads as no picture.
QString PicturePath(const QString& file);
