/*
 * Checks the streaming filter against a plain model: Reference edits the whole text, while
 * FilterAll feeds the same bytes in pieces and releases the rest at the end. Fixed cases compare
 * the output with a written-out one and the drop count with the model's; random input must agree
 * with the model in both. Nesting beyond the held limit is not compared, because bytes written
 * early cannot be taken back, so only the absence of a sequence is checked there.
 */
#include "filter/uel_filter.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

std::string const kUel = "\x1b%-12345X";

struct Filtered {
    std::string bytes;
    std::uint64_t dropped = 0;
};

// The bytes through one filter, fed in pieces of `piece` bytes.
Filtered FilterAll(std::string const& input, std::size_t piece) {
    UelFilter filter;
    std::string buffer(input.size() + 2 * UelFilter::kHeldLimit, '\0');
    std::size_t written = 0;
    for (std::size_t at = 0; at < input.size(); at += piece) {
        std::size_t const count = std::min(piece, input.size() - at);
        // As the reader does: the new bytes after room for the held ones.
        char* const from = buffer.data() + written + filter.Held();
        std::copy_n(input.data() + at, count, from);
        // The new bytes lie exactly the held count past the write position, the least distance
        // Filter accepts.
        written += filter.Filter(buffer.data() + written, from, count);
    }
    written += filter.Release(buffer.data() + written);
    return {buffer.substr(0, written), filter.Dropped()};
}

// Removal repeated until no sequence is left.
Filtered Reference(std::string text) {
    Filtered result;
    // The search restarts at the beginning, because an erasure can join earlier bytes to later
    // ones.
    for (std::size_t at; (at = text.find(kUel)) != std::string::npos; ++result.dropped)
        text.erase(at, kUel.size());
    result.bytes = text;
    return result;
}

TEST(UelFilterTest, DropsEverySequenceUntilNoneIsLeft) {
    // In the nested case the inner sequence goes first and the two around it close in turn, three
    // drops that leave only the full stop. In "escape before" the lone escape takes up %-1 after
    // the drop and is released unfinished.
    struct Case {
        char const* name;
        std::string input;
        std::string output;
    } const kCases[] = {
        {"none", "%!PS\n", "%!PS\n"},
        {"alone", kUel, ""},
        {"followed by PJL", kUel + "@PJL SET USERNAME=\"x\"\n", "@PJL SET USERNAME=\"x\"\n"},
        {"two", "a" + kUel + kUel + "b", "ab"},
        {"nested", "\x1b%-1" + ("\x1b%-" + kUel + "12345X") + "2345X.", "."},
        {"unfinished", "\x1b%-12345Y\x1b\x1b%", "\x1b%-12345Y\x1b\x1b%"},
        {"escape before", "\x1b" + kUel + "%-1", "\x1b%-1"},
    };
    for (auto const& c : kCases) {
        // Single bytes split every sequence across calls, so the state has to survive between
        // them; 4096 takes each of these inputs whole.
        for (std::size_t const piece : {std::size_t{1}, std::size_t{3}, std::size_t{4096}}) {
            Filtered const filtered = FilterAll(c.input, piece);
            EXPECT_EQ(filtered.bytes, c.output) << c.name << " in pieces of " << piece;
            EXPECT_EQ(filtered.dropped, Reference(c.input).dropped) << c.name;
        }
    }
}

TEST(UelFilterTest, AgreesWithRepeatedRemovalOnRandomBytes) {
    // The fixed seed makes a failing round repeatable.
    std::mt19937 random(4080);
    std::string const alphabet = kUel + "\n";
    for (int round = 0; round < 2000; ++round) {
        std::string input(random() % 200, '\0');
        for (char& byte : input) byte = alphabet[random() % alphabet.size()];
        Filtered const filtered = FilterAll(input, 1 + random() % 16);
        Filtered const expected = Reference(input);
        ASSERT_EQ(filtered.bytes, expected.bytes) << input;
        ASSERT_EQ(filtered.dropped, expected.dropped) << input;
    }
}

TEST(UelFilterTest, NestingBeyondTheHeldLimitNeverLeavesASequence) {
    // 1024 openings hold 3072 bytes, below the limit, so all 1025 sequences go and nothing
    // remains. 12288 openings would hold 36864, so the oldest are written on the way and stay in
    // the output.
    for (std::size_t const opened : {UelFilter::kHeldLimit / 4, UelFilter::kHeldLimit * 3}) {
        std::string input;
        for (std::size_t i = 0; i < opened; ++i) input += "\x1b%-";
        input += kUel;
        for (std::size_t i = 0; i < opened; ++i) input += "12345X";
        Filtered const filtered = FilterAll(input, 65536);
        EXPECT_EQ(filtered.bytes.find(kUel), std::string::npos) << opened;
        EXPECT_GT(filtered.dropped, 0u);
        if (opened < UelFilter::kHeldLimit) {
            EXPECT_EQ(filtered.bytes, "");
        }
    }
}

}  // namespace
