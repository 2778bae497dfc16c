#pragma once

// What each step of the quality setting (1 to 10) does in the fast renderer.
// Its spheres and rods are round at every step; the steps smooth their
// outlines, each more than the one below, by fading them over a filter that
// widens, first only where they meet the background and then everywhere.
struct FastQuality {
    enum class Outlines {
        Hard,           // a pixel is in or out
        OverBackground, // faded where they meet the background, in the one pass
        All,            // faded everywhere, by a second, blended pass
    };
    Outlines outlines;
    // Pixels across the filter the outlines are faded over.
    float edgeWidth;
    // The site lines and the highlight's wire frame are smoothed too.
    bool smoothLines;
};

// The step of a quality, clamped to 1 to 10.
FastQuality FastQualityOf(int quality);
