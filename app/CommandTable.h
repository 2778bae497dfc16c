#pragma once

#include <QKeySequence>

#include <functional>
#include <vector>

class CMainFrame;
class CLatticeView;

// One command of the program: where it sits in the menus, its keys, its prompts
// and what it does. The menus, the toolbar and every shortcut are built from
// these rows.
struct CommandRow {
    int id;
    const char* menuPath; // popups joined by '|', e.g. "&Lattices|&Cubic"; null: no menu item
    const char* text;     // menu text with its mnemonic and, after a tab, the key shown
    std::vector<QKeySequence> keys;
    const char* status;  // status-bar prompt
    const char* tooltip; // toolbar tooltip
    std::function<void(CMainFrame&)> handler;
    const char* entry = nullptr; // the catalogue entry a structure command runs
    // The command's update handler: whether it can be carried out now. Where not,
    // its menu item is greyed out and its keys do nothing. Null: always.
    std::function<bool(const CMainFrame&)> update = nullptr;
    // For a command that switches something on and off: whether it is on. Its
    // menu item is checkable and shows that state. Null: a plain command.
    std::function<bool(const CMainFrame&)> checked = nullptr;
};

// Every command, in menu order; a row with id 0 is a separator in its menu.
const std::vector<CommandRow>& CommandTable();

// The toolbar's buttons in order; 0 is a separator.
const std::vector<int>& ToolbarCommands();

// Icon resource of a toolbar command.
const char* ToolbarIcon(int id);
