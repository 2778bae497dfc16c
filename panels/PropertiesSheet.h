#pragma once

class CLatticeView;

// Runs the Properties sheet of the structure on show in the view, modal over the
// view's window; the application installs it as the view's Properties hook.
void ShowPropertiesSheet(CLatticeView& view);
