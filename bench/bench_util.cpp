// Costs of the conversions that every job and every settings exchange pays: the settings record
// through Base64, and numbers through text (fixed-point texts included).
#include "util/base64.h"
#include "util/fixed_point.h"
#include "util/string_convert.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Sets the size of the sample record and of the decode buffer, and is the byte count behind both
// throughput figures.
constexpr size_t kRecordSize = 27116;

std::vector<unsigned char> SampleRecord() {
    std::vector<unsigned char> record(kRecordSize);
    // A repeatable pattern: the first bytes are 7, 138 and 13 (269 cut to eight bits). As 131 is
    // odd, each run of 256 bytes holds every byte value once.
    for (size_t i = 0; i < record.size(); ++i) record[i] = static_cast<unsigned char>(i * 131 + 7);
    return record;
}

void BM_Base64EncodeRecord(benchmark::State& state) {
    const std::vector<unsigned char> record = SampleRecord();
    for (auto _ : state) benchmark::DoNotOptimize(TvBase64Encode(record.data(), record.size()));
    // Throughput counts the raw record bytes, not the longer Base64 text; the decode benchmark
    // does the same, so the two figures compare directly.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(kRecordSize));
}
BENCHMARK(BM_Base64EncodeRecord);

void BM_Base64DecodeRecord(benchmark::State& state) {
    const std::vector<unsigned char> record = SampleRecord();
    const std::string text = TvBase64Encode(record.data(), record.size());
    std::vector<unsigned char> out(kRecordSize);
    for (auto _ : state) {
        size_t measured = 0;
        size_t written = 0;
        // Each pass pays for two calls: the first has no buffer and yields the decoded length, the
        // second decodes into out with that length. The || keeps this order and skips the second
        // call if the first fails.
        if (!TvBase64Decode(text, nullptr, 0, &measured) ||
            !TvBase64Decode(text, out.data(), measured, &written)) {
            state.SkipWithError("the record's text did not decode");
            // SkipWithError does not leave the loop by itself, so the break is needed.
            break;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(kRecordSize));
}
BENCHMARK(BM_Base64DecodeRecord);

void BM_IntToText(benchmark::State& state) {
    // Starts 648 above the smallest 32-bit int and counts up towards zero, so the texts keep their
    // sign and ten digits for more than a billion passes.
    int value = -2147483000;
    for (auto _ : state) benchmark::DoNotOptimize(TvConvertToString(value++));
}
BENCHMARK(BM_IntToText);

void BM_DoubleToText(benchmark::State& state) {
    double value = 1234.5678;
    for (auto _ : state) {
        benchmark::DoNotOptimize(TvConvertToString(value, 3, ConvertFloatToString_Neutral));
        // The small step gives each pass a different number to convert.
        value += 0.001;
    }
}
BENCHMARK(BM_DoubleToText);

void BM_TextToUnsigned(benchmark::State& state) {
    // The largest 32-bit unsigned value: ten digits, the longest input that still fits.
    const std::string text = "4294967295";
    unsigned int value = 0;
    for (auto _ : state) benchmark::DoNotOptimize(TvConvertFromString(text, value));
}
BENCHMARK(BM_TextToUnsigned);

void BM_TextToDouble(benchmark::State& state) {
    const std::string text = "1234.5678";
    double value = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(TvConvertFromString(text, value, ConvertFloatToString_Neutral));
    }
}
BENCHMARK(BM_TextToDouble);

// A size text: 1/5000 mm shown as millimetres with up to four decimals, tried from the fewest.
void BM_FormatFixedPointOpenDecimals(benchmark::State& state) {
    // 1051250 / 5000 is 210.25, so the exact text needs two decimals; none or one would not be
    // enough. The same string is handed to every pass.
    std::string text;
    for (auto _ : state)
        benchmark::DoNotOptimize(TvFormatFixedPoint(text, 1051250, 1, 5000, 0, UINT64_MAX));
}
BENCHMARK(BM_FormatFixedPointOpenDecimals);

// A spin control's text: tenths of a millimetre with one fixed decimal.
void BM_FormatFixedPointOneDecimal(benchmark::State& state) {
    // 2975 tenths are 297.5, which one decimal shows exactly.
    std::string text;
    for (auto _ : state) benchmark::DoNotOptimize(TvFormatFixedPoint(text, 2975, 1, 10, 1, 1));
}
BENCHMARK(BM_FormatFixedPointOneDecimal);

}  // namespace
