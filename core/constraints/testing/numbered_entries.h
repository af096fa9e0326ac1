#pragma once
// The entries of a check's numbered table: a row stands for one entry for each value of its
// `each`, numbered on from its `first`; each entry is tested as it acts and, for each of the row's
// `turned` lists, with its guard turned the other way by those values.
//
//   INSTANTIATE_TEST_SUITE_P(Check, EntryTest, ::testing::ValuesIn(PdEachEntry(TheRows())),
//                            PdEntryTestName<Row>);

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/model/testing/case_value.h"
#include "core/model/testing/value_text.h"

template <typename Row>
struct PdNumberedEntry {
    int number;
    Row const* row;
    PdCaseValue value;
    // Set after the row's own values, so that they win; empty for the entry as it acts.
    std::vector<PdCaseValue> turned;

    friend void PrintTo(PdNumberedEntry const& entry, std::ostream* os) {
        *os << "entry " << entry.number << ", " << PdCaseText(entry.value);
        for (PdCaseValue const& with : entry.turned) *os << ", with " << PdCaseText(with);
    }
};

// Each entry of `rows` as it acts.
template <typename Row>
std::vector<PdNumberedEntry<Row>> PdEachEntry(std::vector<Row> const& rows) {
    std::vector<PdNumberedEntry<Row>> entries;
    for (Row const& row : rows) {
        int number = row.first;
        for (PdCaseValue const& value : row.each) entries.push_back({number++, &row, value, {}});
    }
    return entries;
}

// Each entry of `rows` with each of its row's guards turned the other way.
template <typename Row>
std::vector<PdNumberedEntry<Row>> PdEachTurnedEntry(std::vector<Row> const& rows) {
    std::vector<PdNumberedEntry<Row>> entries;
    for (PdNumberedEntry<Row> const& entry : PdEachEntry(rows)) {
        for (std::vector<PdCaseValue> const& turned : entry.row->turned) {
            entries.push_back({entry.number, entry.row, entry.value, turned});
        }
    }
    return entries;
}

// The test's name: the entry's number and setting, then the values that turned its guard, each
// by its setting and option ("Entry6_InputSlot_WithMediaWeightTray1_Thick7").
template <typename Row>
std::string PdEntryTestName(::testing::TestParamInfo<PdNumberedEntry<Row>> const& info) {
    std::string name = "Entry" + std::to_string(info.param.number) + "_" + info.param.value.Name();
    for (PdCaseValue const& with : info.param.turned) {
        name += "_With" + std::string(with.Name()) + "_" +
                PdIdentifierText(PdValueText(with.Member(), with.Number()));
    }
    return name;
}
