/*
 * Compares the settings a set announced with those whose values it changed. The constructor puts a
 * listener on each setting of the record; each reports to OnValue, which gathers the settings and
 * samples the merged flag during the dispatch. Begin copies the record and clears what was
 * gathered, so it comes before each set, and a Check after the set compares that copy with the
 * current record.
 */
#include "app/testing/set_checker.h"

// Carries the setting's identity, since an update does not say which setting it is for. It keeps a
// reference to the checker, which must outlive the dispatches that reach it.
class PdSetCheckerListener final : public CoreDataListener {
public:
    PdSetCheckerListener(PdSetChecker& checker, PdDataTrait const& setting)
        : m_checker(checker), m_setting(setting) {}
    void GetTargetObjects(std::list<void const*>&) const override {}
    void OnCoreDataUpdate(PdUpdateFlags flags, std::list<unsigned long> const&) override {
        if (flags.IsSet(kCoreDataValueChanged)) m_checker.OnValue(m_setting);
    }

private:
    PdSetChecker& m_checker;
    PdDataTrait const& m_setting;
};

PdSetChecker::PdSetChecker(PrinterDriverApp& app) : m_app(app), m_before(app.GetCoreData()) {
    for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
        PdDataTrait const& setting = member.trait(app.GetCoreData());
        app.AddCoreDataListener(
            setting, TvSharedPointer<CoreDataListener>(new PdSetCheckerListener(*this, setting)));
    }
}

void PdSetChecker::Begin() {
    m_before = m_app.GetCoreData();
    m_announced.clear();
    m_bSawMerged = false;
    m_bMergedWhenNested = false;
}

void PdSetChecker::OnValue(PdDataTrait const& setting) {
    // Settings are known by their address in the application's record, so the checks look them up
    // through the same record, not through m_before. Repeated announcements collapse into one.
    m_announced.insert(&setting);
    // Sampled here because the flag must be clear again once the set is over, when CheckState
    // looks.
    bool const merged = m_app.GetLastChangeInfo().m_bMerged;
    m_bSawMerged = m_bSawMerged || merged;
    // Once true it stays true until Begin, so a later dispatch cannot hide an earlier nested one.
    m_bMergedWhenNested = m_bMergedWhenNested || (merged && !m_app.IsTopLevelSetValue());
}

std::string PdSetChecker::CheckState() const {
    std::string faults;
    if (m_app.GetSetValueContext().first) faults += "a set is still in progress\n";
    if (m_app.GetLastChangeInfo().m_bMerged) faults += "the merged flag stayed set\n";
    if (m_bMergedWhenNested) faults += "a nested set's dispatch saw the merged flag\n";
    return faults;
}

std::string PdSetChecker::Check() const {
    std::string faults = CheckState();
    // Either list may be null, which then excuses no setting.
    std::list<PdDataTraitReference> const* direct = m_app.GetLastChangeList(0);
    std::list<PdDataTraitReference> const* extra = m_app.GetLastChangeList(2);
    for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
        PdDataTrait const& setting = member.trait(m_app.GetCoreData());
        bool const differs = !PdIsMemberValueEqual(member, m_before, m_app.GetCoreData());
        bool const announced = m_announced.count(&setting) != 0;
        if (differs && !announced) faults += std::string(member.name) + " changed unannounced\n";
        // An unchanged setting may be announced if the last change names it: setting a zoom of 100
        // to 100 leaves it equal, but the direct list holds it, so it is no fault.
        if (!differs && announced && !(direct != nullptr && PdIsTraitInTraits(*direct, setting)) &&
            !(extra != nullptr && PdIsTraitInTraits(*extra, setting)))
            faults += std::string(member.name) + " announced without a change\n";
    }
    return faults;
}

std::string PdSetChecker::Check(Settings const& given) const {
    std::string faults = CheckState();
    for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
        PdDataTrait const& setting = member.trait(m_app.GetCoreData());
        // Stricter than the other overload: a given setting must be announced even when its value
        // stayed the same, and an unchanged extra setting is a fault unless it is in `given`.
        bool const expected = !PdIsMemberValueEqual(member, m_before, m_app.GetCoreData()) ||
                              given.count(&setting) != 0;
        bool const announced = m_announced.count(&setting) != 0;
        if (expected && !announced) faults += std::string(member.name) + " not announced\n";
        if (!expected && announced) faults += std::string(member.name) + " announced, unchanged\n";
    }
    return faults;
}
