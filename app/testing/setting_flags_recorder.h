#pragma once
// Records what the dispatches tell while the recorder lives: which of the record's settings were
// announced with a changed value, and the flags each dispatch gave the secondary listeners.
//
//   PdSettingFlagsRecorder recorder(app);
//   app.GatherColorProfiles();
//   EXPECT_EQ(recorder.Told(), (std::vector<std::string>{...}));
//   EXPECT_EQ(recorder.Dispatches(), (std::vector<unsigned>{kCoreDataRefreshOnly | ...}));

#include <string>
#include <vector>

#include "app/printer_driver_app.h"

class PdSettingFlagsRecorder {
public:
    explicit PdSettingFlagsRecorder(PrinterDriverApp& app) : m_app(app) {
        for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
            m_ids.push_back(m_app.AddCoreDataListener(
                member.trait(m_app.GetCoreData()),
                TvSharedPointer<CoreDataListener>(new ValueListener(m_told, member.name))));
        }
        // Any announced value wakes it, once per dispatch.
        m_ids.push_back(m_app.AddSecondaryCoreDataListener(
            PdGetCoreDataMembers().front().trait(m_app.GetCoreData()),
            TvSharedPointer<SecondaryCoreDataListener>(new DispatchListener(m_dispatches))));
    }
    ~PdSettingFlagsRecorder() {
        for (unsigned long id : m_ids) m_app.RemoveListener(id);
    }
    PdSettingFlagsRecorder(PdSettingFlagsRecorder const&) = delete;
    PdSettingFlagsRecorder& operator=(PdSettingFlagsRecorder const&) = delete;

    // The settings announced with a changed value, in the order they were told, joined by " ".
    std::string Told() const {
        std::string text;
        for (std::string const& name : m_told) text += (text.empty() ? "" : " ") + name;
        return text;
    }
    // Of each dispatch, the flags it gave beyond the settings' own states.
    std::vector<unsigned> Dispatches() const {
        std::vector<unsigned> flags;
        for (unsigned f : m_dispatches)
            flags.push_back(f & (kCoreDataFullRefresh | kCoreDataRefreshOnly));
        return flags;
    }
    void Clear() {
        m_told.clear();
        m_dispatches.clear();
    }

private:
    class ValueListener final : public CoreDataListener {
    public:
        ValueListener(std::vector<std::string>& told, char const* name)
            : m_told(told), m_name(name) {}
        void GetTargetObjects(std::list<void const*>&) const override {}
        void OnCoreDataUpdate(PdUpdateFlags flags, std::list<unsigned long> const&) override {
            if (flags.IsSet(kCoreDataValueChanged)) m_told.emplace_back(m_name);
        }

    private:
        std::vector<std::string>& m_told;
        char const* m_name;
    };
    class DispatchListener final : public SecondaryCoreDataListener {
    public:
        explicit DispatchListener(std::vector<unsigned>& flags) : m_flags(flags) {}
        void GetTargetObjects(std::list<void const*>&) const override {}
        void OnCoreDataUpdate(PdUpdateFlags flags) override { m_flags.push_back(flags.Get()); }

    private:
        std::vector<unsigned>& m_flags;
    };

    PrinterDriverApp& m_app;
    std::vector<unsigned long> m_ids;
    std::vector<std::string> m_told;
    std::vector<unsigned> m_dispatches;
};
