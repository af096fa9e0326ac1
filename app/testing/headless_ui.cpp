/*
 * Replaces real windows with plain objects that record what they were told, for a test to read
 * afterwards. The opaque pointers passed in are cast back to PdHeadlessWindow, so labels, columns,
 * units and levels land on the test's own objects. The test drives the rest: it reports a window's
 * end through DestroyWindow, serves the starter through DispatchStarter and supplies the main loop
 * as m_runLoop. Whether a main window exists decides if a language change may begin and if
 * top-level windows are listed.
 */
#include "app/testing/headless_ui.h"

#include "app/printer_driver_app.h"

namespace {

// The cast is unchecked: the pointer must come from a PdHeadlessWindow that still exists, and
// callers that may get null test for it first.
PdHeadlessWindow* Window(void const* window) {
    return static_cast<PdHeadlessWindow*>(const_cast<void*>(window));
}

}  // namespace

bool PdHeadlessUi::IsWindowAlive(void const* window) const {
    return window != nullptr && !Window(window)->bBeingDeleted;
}

void PdHeadlessUi::SetWindowLabel(void const* window, wxString const& label) {
    // An equal label returns before the counter, so setting "A" twice on a fresh window leaves
    // nLabelSets at 1.
    if (Window(window)->label == label) return;
    Window(window)->label = label;
    ++Window(window)->nLabelSets;
}

void PdHeadlessUi::RelayoutWindow(void const* window) { ++Window(window)->nRelayouts; }

bool PdHeadlessUi::IsListCtrl(void const* window) const {
    return window != nullptr && Window(window)->bListCtrl;
}

void PdHeadlessUi::SetListCtrlTitle(void const* list, wxString const& title) {
    if (IsListCtrl(list)) Window(list)->title = title;
}

void PdHeadlessUi::SetListCtrlTitleStyle(void const* list, int style) {
    if (IsListCtrl(list)) Window(list)->nTitleStyle = style;
}

long PdHeadlessUi::AddListCtrlColumn(void const* list, wxString const& header, int) {
    if (!IsListCtrl(list)) return -1;
    Window(list)->columns.push_back(header);
    // The index of the new column: the first header makes the size 1 and returns 0, which
    // SetListCtrlColumnHeader then accepts.
    return static_cast<long>(Window(list)->columns.size()) - 1;
}

bool PdHeadlessUi::SetListCtrlColumnHeader(void const* list, long column, wxString const& header) {
    if (!IsListCtrl(list) || column < 0 ||
        static_cast<std::size_t>(column) >= Window(list)->columns.size())
        return false;
    Window(list)->columns[static_cast<std::size_t>(column)] = header;
    return true;
}

void PdHeadlessUi::UpdateListCtrlColumnWidths(void const* list) {
    if (IsListCtrl(list)) ++Window(list)->nColumnWidthUpdates;
}

void PdHeadlessUi::ApplyControlUnit(void const* control, PdUnitValues const& values) {
    Window(control)->units.push_back(values);
}

bool PdHeadlessUi::BeginLanguageChange() {
    // EndLanguageChange appends its step without this test, so the steps stay paired only if a
    // caller skips it after false.
    if (!m_bMainWindow) return false;
    m_topWindowSteps.push_back("begin");
    return true;
}

void PdHeadlessUi::EndLanguageChange() { m_topWindowSteps.push_back("end"); }

void PdHeadlessUi::DestroyWindow(PrinterDriverApp& app, PdHeadlessWindow const& window) {
    // Erasing first makes the report happen once per watch: an unwatched window, or a second call
    // for the same one, tells the application nothing.
    if (m_watched.erase(&window) == 0) return;
    app.OnListenerWindowDestroy(&window);
    app.OnLocalizedWindowDestroy(&window);
    app.OnUnitControlDestroy(&window);
}

std::vector<void const*> PdHeadlessUi::GetTopLevelWindows() const {
    if (!m_bMainWindow) return {};
    std::vector<void const*> windows{&m_mainWindow};
    windows.insert(windows.end(), m_otherWindows.begin(), m_otherWindows.end());
    return windows;
}

bool PdHeadlessUi::IsWindowShown(void const* window) const {
    return window != nullptr && Window(window)->bShown;
}

long PdHeadlessUi::GetWindowLevel(void const* window) const { return Window(window)->nLevel; }

void PdHeadlessUi::SetWindowLevel(void const* window, long level) {
    Window(window)->nLevel = level;
}

void PdHeadlessUi::MakeKeyAndOrderFront(void const* window) { ++Window(window)->nFronts; }

void PdHeadlessUi::ActivateApplication(bool activate) {
    // The conditional yields the counter itself, not a copy, so the increment reaches the chosen
    // member.
    ++(activate ? m_nActivations : m_nDeactivations);
}

// The script's loop serves what is read already before each step.
void PdHeadlessUi::WatchStarterConnection(int fd, std::function<bool()> dispatch,
                                          std::function<bool()>) {
    m_nStarterFd = fd;
    m_starterDispatch = std::move(dispatch);
}

void PdHeadlessUi::CreateMainDialog() {
    m_bMainWindow = true;
    m_mainWindow.bShown = true;
    ++m_nMainWindowsMade;
}

void PdHeadlessUi::DestroyMainDialog() {
    if (!m_bMainWindow) return;
    m_bMainWindow = false;
    m_mainWindow.bShown = false;
    ++m_nMainWindowsDestroyed;
}

int PdHeadlessUi::RunMainLoop() {
    if (!m_runLoop) return 0;
    m_bLoopRunning = true;
    int const result = m_runLoop();
    // The flag is true only while m_runLoop runs, so ExitMainLoop returns true from inside the
    // loop and false outside it.
    m_bLoopRunning = false;
    return result;
}

bool PdHeadlessUi::ExitMainLoop() {
    // This only asks: the loop has to look at the flag itself, and the flag stays set after the
    // loop ends.
    m_bExitRequested = true;
    return m_bLoopRunning;
}

// The first test keeps an empty std::function from being called, which would throw.
bool PdHeadlessUi::DispatchStarter() { return m_starterDispatch && m_starterDispatch(); }
