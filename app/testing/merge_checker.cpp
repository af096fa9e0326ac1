/*
 * Counts what the application announces during a merge and compares it with what one merge of a
 * whole record must produce. The constructor registers a value listener for each setting and one
 * secondary listener for all of them, which write into the checker's own vectors. Begin resets
 * those and notes the UI's favourite counters; after the merge, CheckRecordMerge reads both.
 */
#include "app/testing/merge_checker.h"

#include "core/model/schema_checksum.h"
#include "core/model/verify.h"

namespace {

class ValueCounter final : public CoreDataListener {
public:
    explicit ValueCounter(int& count) : m_count(count) {}
    void GetTargetObjects(std::list<void const*>&) const override {}
    void OnCoreDataUpdate(PdUpdateFlags flags, std::list<unsigned long> const&) override {
        if (flags.IsSet(kCoreDataValueChanged)) ++m_count;
    }

private:
    int& m_count;
};

// Keeps full refreshes only; other dispatches still show in Dispatches, which counts through the
// UI.
class RefreshLog final : public SecondaryCoreDataListener {
public:
    explicit RefreshLog(std::vector<unsigned>& log) : m_log(log) {}
    void GetTargetObjects(std::list<void const*>&) const override {}
    void OnCoreDataUpdate(PdUpdateFlags flags) override {
        if (flags.IsSet(kCoreDataFullRefresh)) m_log.push_back(flags.Get());
    }

private:
    std::vector<unsigned>& m_log;
};

}  // namespace

// m_valueCalls gets its final size before the listeners are made, because each ValueCounter holds
// a reference to one element and growth could leave it dangling.
PdMergeChecker::PdMergeChecker(PrinterDriverApp& app, PdHeadlessUi& ui)
    : m_app(app), m_ui(ui), m_valueCalls(PdGetCoreDataMembers().size()) {
    PrinterDriverApp::TraitList everySetting;
    std::size_t k = 0;
    for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
        PdDataTrait const& setting = member.trait(app.GetCoreData());
        everySetting.push_back(setting);
        m_ids.push_back(app.AddCoreDataListener(
            setting, TvSharedPointer<CoreDataListener>(new ValueCounter(m_valueCalls[k++]))));
    }
    m_ids.push_back(app.AddSecondaryCoreDataListener(
        everySetting, TvSharedPointer<SecondaryCoreDataListener>(new RefreshLog(m_refreshes))));
}

PdMergeChecker::~PdMergeChecker() {
    // The listeners refer to this object's vectors, so they are removed before those are
    // destroyed.
    for (unsigned long const id : m_ids) m_app.RemoveListener(id);
}

void PdMergeChecker::Begin() {
    m_refreshes.clear();
    m_valueCalls.assign(m_valueCalls.size(), 0);
    m_nUpdatesBefore = m_ui.m_nFavoriteUpdates;
    m_nSelectionsBefore = m_ui.m_nFavoriteSelections;
}

int PdMergeChecker::Dispatches() const {
    // Re-selections raise both UI counters, so they are subtracted: two updates, one of them
    // selecting, mean one dispatch.
    return m_ui.m_nFavoriteUpdates - m_nUpdatesBefore - FavoriteSelections();
}

std::string PdMergeChecker::CheckRecordMerge() const {
    std::string faults;
    // The verification may repair what it is given, so it gets a copy and the application's record
    // stays as the merge left it.
    PdCoreData verified = m_app.GetCoreData();
    if (!PdVerifyCoreData(verified)) faults += "the verification still repairs the record\n";
    if (m_app.GetCoreData().CoreDataVersion() != PdGetCoreDataVersion())
        faults += "the schema word changed\n";
    if (!m_app.GetUndoSteps().empty()) faults += "the undo stack is not empty\n";
    if (m_refreshes.size() != 1) faults += "not exactly one full refresh\n";
    if (m_ui.m_bMainWindow && Dispatches() != 1) faults += "not exactly one dispatch\n";
    std::size_t k = 0;
    // Walks the members in the constructor's order, so k pairs each count with its name.
    for (PdCoreDataMember const& member : PdGetCoreDataMembers())
        if (m_valueCalls[k++] != 1) faults += std::string(member.name) + " not announced once\n";
    if (m_ui.m_bMainWindow && FavoriteSelections() != 1)
        faults += "the favourite was not re-selected once\n";
    return faults;
}
