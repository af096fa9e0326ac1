#include "app/testing/set_checker.h"

namespace {

class ValueRecorder final : public CoreDataListener {
public:
    ValueRecorder(std::set<PdDataTrait const*>& announced, PdDataTrait const& setting)
        : m_announced(announced), m_setting(setting) {}
    void GetTargetObjects(std::list<void const*>&) const override {}
    void OnCoreDataUpdate(PdUpdateFlags flags, std::list<unsigned long> const&) override {
        if (flags.IsSet(kCoreDataValueChanged)) m_announced.insert(&m_setting);
    }

private:
    std::set<PdDataTrait const*>& m_announced;
    PdDataTrait const& m_setting;
};

}  // namespace

PdSetChecker::PdSetChecker(PrinterDriverApp& app) : m_app(app), m_before(app.GetCoreData()) {
    for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
        PdDataTrait const& setting = member.trait(app.GetCoreData());
        app.AddCoreDataListener(
            setting, TvSharedPointer<CoreDataListener>(new ValueRecorder(m_announced, setting)));
    }
}

void PdSetChecker::Begin() {
    m_before = m_app.GetCoreData();
    m_announced.clear();
}

std::string PdSetChecker::Check() const {
    std::string faults;
    if (m_app.GetSetValueContext().first) faults += "a set is still in progress\n";
    std::list<PdDataTraitReference> const* direct = m_app.GetLastChangeList(0);
    std::list<PdDataTraitReference> const* extra = m_app.GetLastChangeList(2);
    for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
        PdDataTrait const& setting = member.trait(m_app.GetCoreData());
        bool const differs = !PdIsMemberValueEqual(member, m_before, m_app.GetCoreData());
        bool const announced = m_announced.count(&setting) != 0;
        if (differs && !announced) faults += std::string(member.name) + " changed unannounced\n";
        if (!differs && announced && !(direct != nullptr && PdIsTraitInTraits(*direct, setting)) &&
            !(extra != nullptr && PdIsTraitInTraits(*extra, setting)))
            faults += std::string(member.name) + " announced without a change\n";
    }
    return faults;
}
