#pragma once
// The value model that the choice and the combo box share: every item carries a container with
// a value, a keyword, a data pointer and a tooltip text and is addressed by that value. Values
// can be disabled (the entry stays but is greyed and cannot be picked) and hidden (the item is
// taken out and remembered, then put back at its place in value order).

#include <wx/clntdata.h>
#include <wx/string.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>

// One item's container; the item storage owns it once the item is added.
class TvCcValueContainer : public wxClientData {
public:
    TvCcValueContainer(std::uint64_t value, const char* keyword, const wxString& text)
        : m_keyword(keyword ? keyword : ""), m_value(value), m_text(text) {}
    TvCcValueContainer(std::uint64_t value, void* data, const wxString& text)
        : m_data(data), m_value(value), m_text(text) {}
    // The greyed look belongs to the entry, not to the four fields: a copy starts enabled.
    TvCcValueContainer(const TvCcValueContainer& other)
        : wxClientData(),
          m_keyword(other.m_keyword),
          m_data(other.m_data),
          m_value(other.m_value),
          m_text(other.m_text) {}
    TvCcValueContainer& operator=(const TvCcValueContainer&) = delete;

    // A new container with the four fields copied; the data pointer is shared.
    virtual TvCcValueContainer* Clone() const { return new TvCcValueContainer(*this); }

    std::uint64_t GetValue() const { return m_value; }
    // The value narrowed to the setting's type (a one-byte setting takes the low byte).
    template <typename T>
    T GetValueAs() const {
        return static_cast<T>(m_value);
    }
    const std::string& GetKeyword() const { return m_keyword; }
    void* GetData() const { return m_data; }
    void SetData(void* data) { m_data = data; }
    const wxString& GetText() const { return m_text; }

private:
    template <class Base>
    friend class TvCcValueItems;

    std::string m_keyword;
    void* m_data = nullptr;
    std::uint64_t m_value = 0;
    wxString m_text;
    bool m_entryDisabled = false;
};

// The model on top of a wxChoice or wxComboBox. -1 (all bits set) stands for no item and no
// value. Every call between the operations goes through the virtual table, so that derived
// controls' overrides apply.
template <class Base>
class TvCcValueItems : public Base {
public:
    static constexpr std::uint64_t kNoValue = ~std::uint64_t{0};

    // What a hidden value keeps until it is shown again.
    struct HiddenItem {
        wxString label;
        std::unique_ptr<TvCcValueContainer> data;
        bool disabled = false;
    };
    using HiddenMap = std::map<std::uint64_t, HiddenItem>;
    using DisabledList = std::list<std::uint64_t>;

    // Counts the holders that refill the control; the count changes nothing in the control.
    class UpdateLock {
    public:
        UpdateLock() = default;
        explicit UpdateLock(TvCcValueItems* control) { Attach(control); }
        ~UpdateLock() { Release(); }
        UpdateLock(const UpdateLock&) = delete;
        UpdateLock& operator=(const UpdateLock&) = delete;

        void Attach(TvCcValueItems* control);

    private:
        void Release();

        TvCcValueItems* m_control = nullptr;
    };

    // Keeps the value selected when it was made selected, at whatever position it moves to,
    // without an event; a value that has gone leaves nothing selected.
    class SelectionKeeper {
    public:
        explicit SelectionKeeper(TvCcValueItems* control);
        ~SelectionKeeper();
        SelectionKeeper(const SelectionKeeper&) = delete;
        SelectionKeeper& operator=(const SelectionKeeper&) = delete;

    private:
        TvCcValueItems* m_control;
        std::uint64_t m_value;
    };

    TvCcValueItems();
    ~TvCcValueItems() override;

    // The combo box's text-range setter stays reachable.
    using Base::SetSelection;
    // With notify the selection event goes through the control's handlers at once, also when
    // nothing changed; without it nothing is sent.
    virtual void SetSelection(int index, bool notify);
    // The toolkit's plain setter never sends an event either.
    void SetSelection(int index) override { SetSelection(index, false); }

    virtual void DeleteItem(unsigned index);
    virtual bool EnableValue(std::uint64_t value);
    virtual bool DisableValue(std::uint64_t value);
    virtual bool ShowValue(std::uint64_t value);
    virtual bool HideValue(std::uint64_t value) { return HideValue(value, -1); }
    virtual bool IsValueHidden(std::uint64_t value) const;
    virtual bool IsValueDisabled(std::uint64_t value) const;
    virtual int FindIndexByValue(std::uint64_t value);
    virtual int FindIndexByKeyword(const char* keyword);
    virtual TvCcValueContainer* CreateItemData(std::uint64_t value, const char* keyword,
                                               const wxString& text) = 0;
    virtual TvCcValueContainer* CreateItemData(std::uint64_t value, void* data,
                                               const wxString& text) = 0;
    virtual TvCcValueContainer* NewItemData(std::uint64_t value, const char* keyword,
                                            const wxString& text) {
        return CreateItemData(value, keyword, text);
    }
    virtual TvCcValueContainer* NewItemData(std::uint64_t value, void* data, const wxString& text) {
        return CreateItemData(value, data, text);
    }
    // Index -1 looks the value up; false when no visible item at the index carries the value.
    virtual bool HideValue(std::uint64_t value, int index);
    virtual bool FindHiddenValue(std::uint64_t value,
                                 typename HiddenMap::const_iterator& where) const;
    virtual bool FindHiddenValue(std::uint64_t value, typename HiddenMap::iterator& where);
    // Whether the value is disabled; `hidden` gets its record, `disabled` its list position.
    virtual bool FindValueState(std::uint64_t value, typename HiddenMap::iterator* hidden,
                                typename DisabledList::iterator* disabled);

    bool Show(bool show = true) override;
    bool Enable(bool enable = true) override;
    // The fonts its style was known to give it are asked again.
    bool SetFont(const wxFont& font) override;

    // The item takes the container; returns its index.
    int AppendItem(const wxString& label, TvCcValueContainer* data);
    int InsertItem(const wxString& label, unsigned index, TvCcValueContainer* data);
    bool HasItemData(unsigned index) const;
    std::uint64_t GetItemValue(unsigned index) const;
    void* GetItemDataPointer(unsigned index) const;
    [[nodiscard]] bool SetItemDataPointer(unsigned index, void* data);
    std::uint64_t GetUpdateLockCount() const { return m_updateLockCount; }

protected:
    wxSize DoGetBestSize() const override;
    // Every way of clearing the items also forgets the hidden and disabled values.
    void DoClear() override;
    // Sends the selection event through the control's own handlers.
    virtual void SendSelectionEvent();

    TvCcValueContainer* ItemData(unsigned index) const;
    // Greys or ungreys the entry of the item; false when the item has no entry.
    [[nodiscard]] bool SetEntryEnabled(int index, bool enable);
    void EnableAll();
    void ShowAll();

    // Not owned; unlinks itself when the label goes first.
    wxWeakRef<wxWindow> m_labelWindow;

private:
    std::uint64_t m_updateLockCount = 0;
    HiddenMap m_hiddenValues;
    DisabledList m_disabledValues;
};
