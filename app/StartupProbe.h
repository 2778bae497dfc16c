#pragma once

class CMainFrame;

// For the benchmark: with ORBILITE_STARTUP_PROBE set, the program prints "first
// frame" when its first frame is on screen, then shows its largest scene
// spinning for a second, prints its peak resident memory ("peak rss KiB N") and
// quits.
void StartStartupProbe(CMainFrame& frame);
