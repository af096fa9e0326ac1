#include "wxUI/controls/ordered_handlers.h"

#include <wx/button.h>
#include <wx/checkbox.h>

#include <memory>
#include <string>
#include <vector>

#include "wxUI/controls/check_box.h"
#include "wxUI/testing/gui_harness.h"

namespace {

using Trace = std::shared_ptr<std::vector<std::string>>;

class OrderedHandlersTest : public guitest::FrameTest {
protected:
    void SetUp() override {
        guitest::FrameTest::SetUp();
        m_box = new TvCcCheckBox;
        m_box->Create(Panel(), wxID_ANY, "Staple", wxPoint(10, 10));
    }

    // A handler that notes its name and skips the event or not.
    TvCcOrderedHandlers::Handler Note(std::string name, bool skip = true) {
        Trace trace = m_trace;
        return [trace, name, skip](wxEvent& event) {
            trace->push_back(name);
            event.Skip(skip);
        };
    }

    TvCcOrderedHandlers::Token Add(std::string name, TvCcOrderedHandlers::Placement placement,
                                   bool skip = true) {
        return TvCcOrderedHandlers::Add(*m_box, wxEVT_CHECKBOX, Note(std::move(name), skip),
                                        placement);
    }

    // The check box's event as a user's click sends it, through the control's handlers.
    void Send() {
        m_trace->clear();
        m_box->SetValue(!m_box->GetValue(), true);
    }

    TvCcCheckBox* m_box = nullptr;
    Trace m_trace = std::make_shared<std::vector<std::string>>();
};

using Names = std::vector<std::string>;

TEST_F(OrderedHandlersTest, FrontAndBackPlacesAndTheSkipRule) {
    Trace const trace = m_trace;
    // A handler of the window's parent hears the command event only when nobody stopped it.
    Panel()->Bind(wxEVT_CHECKBOX, [trace](wxCommandEvent& event) {
        trace->push_back("parent");
        event.Skip();
    });
    Add("b1", TvCcOrderedHandlers::kBack);
    Add("b2", TvCcOrderedHandlers::kBack);
    Add("f1", TvCcOrderedHandlers::kFront);
    Add("f2", TvCcOrderedHandlers::kFront);
    Send();
    EXPECT_EQ(*m_trace, (Names{"f2", "f1", "b1", "b2", "parent"}));

    // An entry that does not skip stops the rest and the event, however the earlier ones ended.
    TvCcOrderedHandlers::Token const stopper = Add("stop", TvCcOrderedHandlers::kBack, false);
    Add("late", TvCcOrderedHandlers::kBack);
    Send();
    EXPECT_EQ(*m_trace, (Names{"f2", "f1", "b1", "b2", "stop"}));

    EXPECT_TRUE(TvCcOrderedHandlers::Remove(*m_box, wxEVT_CHECKBOX, stopper));
    EXPECT_FALSE(TvCcOrderedHandlers::Remove(*m_box, wxEVT_CHECKBOX, stopper));
    EXPECT_FALSE(TvCcOrderedHandlers::Remove(*m_box, wxEVT_BUTTON, 1));
    Send();
    EXPECT_EQ(*m_trace, (Names{"f2", "f1", "b1", "b2", "late", "parent"}));
    EXPECT_EQ(TvCcOrderedHandlers::Count(*m_box, wxEVT_CHECKBOX), 5u);
    EXPECT_EQ(TvCcOrderedHandlers::Count(*m_box, wxEVT_BUTTON), 0u);
}

TEST_F(OrderedHandlersTest, AnEmptiedListPassesTheEventOn) {
    Trace const trace = m_trace;
    Panel()->Bind(wxEVT_CHECKBOX, [trace](wxCommandEvent&) { trace->push_back("parent"); });
    TvCcOrderedHandlers::Token const only = Add("only", TvCcOrderedHandlers::kBack, false);
    Send();
    EXPECT_EQ(*m_trace, (Names{"only"}));
    EXPECT_TRUE(TvCcOrderedHandlers::Remove(*m_box, wxEVT_CHECKBOX, only));
    Send();
    EXPECT_EQ(*m_trace, (Names{"parent"}));
}

TEST_F(OrderedHandlersTest, ChangesDuringAnEventApplyFromTheNextOne) {
    auto* box = m_box;
    auto later = std::make_shared<TvCcOrderedHandlers::Token>(0);
    Trace const trace = m_trace;
    Add("first", TvCcOrderedHandlers::kBack);
    // Removes the entry behind it and adds one in front of everything.
    TvCcOrderedHandlers::Add(
        *m_box, wxEVT_CHECKBOX,
        [box, later, trace](wxEvent& event) {
            trace->push_back("changer");
            // From the second event on, the entry is gone already.
            (void)TvCcOrderedHandlers::Remove(*box, wxEVT_CHECKBOX, *later);
            TvCcOrderedHandlers::Add(
                *box, wxEVT_CHECKBOX,
                [trace](wxEvent& e) {
                    trace->push_back("added");
                    e.Skip();
                },
                TvCcOrderedHandlers::kFront);
            event.Skip();
        },
        TvCcOrderedHandlers::kBack);
    *later = Add("removed", TvCcOrderedHandlers::kBack);
    Send();
    EXPECT_EQ(*m_trace, (Names{"first", "changer"}));
    Send();
    EXPECT_EQ(m_trace->front(), "added");
}

TEST_F(OrderedHandlersTest, AHandlerMayDestroyAnotherWindowWithItsOwnHandlers) {
    auto* other = new TvCcCheckBox;
    other->Create(Panel(), wxID_ANY, "Punch", wxPoint(10, 60));
    auto otherRuns = std::make_shared<int>(0);
    TvCcOrderedHandlers::Add(
        *other, wxEVT_CHECKBOX, [otherRuns](wxEvent&) { ++*otherRuns; },
        TvCcOrderedHandlers::kBack);
    wxWindow* doomed = other;
    TvCcOrderedHandlers::Add(
        *m_box, wxEVT_CHECKBOX,
        [doomed](wxEvent& event) {
            doomed->Destroy();
            event.Skip();
        },
        TvCcOrderedHandlers::kBack);
    Add("after", TvCcOrderedHandlers::kBack);
    Send();
    EXPECT_EQ(*m_trace, (Names{"after"}));
    EXPECT_EQ(*otherRuns, 0);

    // A window made later, wherever it lies, starts without handlers.
    auto* fresh = new TvCcCheckBox;
    fresh->Create(Panel(), wxID_ANY, "Fold", wxPoint(10, 110));
    EXPECT_EQ(TvCcOrderedHandlers::Count(*fresh, wxEVT_CHECKBOX), 0u);
}

}  // namespace
