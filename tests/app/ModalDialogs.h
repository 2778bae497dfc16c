#pragma once

#include <functional>

class QDialog;

// Runs `open`, which shows a modal dialog and returns once it is closed, and
// calls `act` with the dialog as soon as it shows. A dialog that `act` leaves
// open is rejected then. Returns whether a dialog showed within the time.
bool ActOnModalOpenedBy(const std::function<void()>& open, const std::function<void(QDialog&)>& act,
                        int timeoutMs = 5000);
