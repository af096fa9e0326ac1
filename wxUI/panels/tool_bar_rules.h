#pragma once
// The main dialog's tool-bar arithmetic: which navigation buttons are shown and enabled, how far
// a page goes and where scrolling stops. Widths are in pixels, positions in scroll units of one
// panel button.

struct PdNavigationButtonState {
    bool enabled = false;
    bool shown = false;
};

// V the tool bar's virtual width (at least its client width), W the dialog's client width, x the
// view start, u the pixels per unit (taken as at least 1), Pw and Nw the two buttons' widths.
PdNavigationButtonState PdPrevButtonState(int V, int W, int x);
PdNavigationButtonState PdNextButtonState(int V, int W, int x, int u, int Pw, int Nw);

// One page: the buttons that fit wholly, less one, from 1 to the panel count.
int PdToolsPage(long fitting);
// A scroll by `units` from view start x stops at 0 and at the last panel button.
int PdScrolledToolsPosition(int x, int units);
