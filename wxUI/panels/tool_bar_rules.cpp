/*
 * Works out the tool bar's navigation states, page length and scroll target from plain numbers and
 * keeps no state; the panel count caps pages and positions.
 */
#include "wxUI/panels/tool_bar_rules.h"

#include <algorithm>

#include "wxUI/panels/main_dialog.h"

namespace {

constexpr int kPanelCount = static_cast<int>(MainDialog::sc_nPanels);

}  // namespace

PdNavigationButtonState PdPrevButtonState(int V, int W, int x) { return {V >= W && x > 0, V > W}; }

PdNavigationButtonState PdNextButtonState(int V, int W, int x, int u, int Pw, int Nw) {
    // The product is taken in long long to avoid int overflow: V 1000, u 50, x 4, Pw and Nw 20
    // leave 840.
    long long const remaining =
        static_cast<long long>(V) - static_cast<long long>(std::max(u, 1)) * x + Pw + Nw;
    return {remaining > W, V > W};
}

int PdToolsPage(long fitting) {
    return static_cast<int>(std::clamp<long>(fitting - 1, 1, kPanelCount));
}

int PdScrolledToolsPosition(int x, int units) {
    long long const target = static_cast<long long>(x) + units;
    return static_cast<int>(std::clamp<long long>(target, 0, kPanelCount - 1));
}
