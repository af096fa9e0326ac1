#include "core/pdl/pjl_job_control.h"

#include <algorithm>

namespace {

// The key of the definition for a call in write mode whose kind it applies to; null otherwise.
char const* WriteKey(PdStringFeature const& feature, PjlPairs const* pairs, PdCoreData* recordToSet,
                     std::string* out, PdCoreData const* recordToWrite, PjlJobKind kind) {
    if (PjlRecordToWrite(pairs, recordToSet, out, recordToWrite) == nullptr) return nullptr;
    return PjlKeyFor(feature.entries, kind);
}

constexpr std::size_t kCommentPieces = 4;
constexpr std::size_t kCommentPieceBytes = 200;

char const* HoldWord(PdPrintMode_e printMode, PdOutputMethod_e outputMethod) {
    const bool holdAndPrint = outputMethod == PdOutputMethod_e::kHoldPrint;
    switch (printMode) {
        case PdPrintMode_e::kProofMode:
            return holdAndPrint ? "QRWAITPROOFANDHOLDPRINT" : "QRWAITPROOF";
        case PdPrintMode_e::kProofMode1st:
            return holdAndPrint ? "QRWAITPROOF1STSHEETANDHOLDPRINT" : "QRWAITPROOF1STSHEET";
        case PdPrintMode_e::kWait:
            return holdAndPrint ? "QRWAITSTOREANDHOLDPRINT" : "QRWAITSTORE";
        case PdPrintMode_e::kSpool:
            return nullptr;
        default:
            return holdAndPrint                              ? "QRHOLDANDPRINT"
                   : outputMethod == PdOutputMethod_e::kHold ? "QRHOLD"
                                                             : nullptr;
    }
}

}  // namespace

void ConvertPjlAccountTrackDepartmentName(PdStringFeature const&, PjlPairs const* pairs,
                                          PdCoreData* recordToSet, std::string* out,
                                          PdCoreData const* recordToWrite, PjlJobKind kind, int) {
    char const* key =
        WriteKey(gc_dfAccountTrackDepartmentName, pairs, recordToSet, out, recordToWrite, kind);
    if (key == nullptr || PjlValue<DtAccountTrack>(*recordToWrite) == PdAccountTrack_e::kFalse)
        return;
    PjlAddLine(*out, key, PjlText<DtAccountTrackDepartmentName>(*recordToWrite), PjlQuoteAlways);
}

bool ConvertPjlAccountTrackPassword(PdStringFeature const&, PjlPairs const* pairs,
                                    PdCoreData* recordToSet, std::string* out,
                                    PdCoreData const* recordToWrite, PjlJobKind kind, int) {
    char const* key =
        WriteKey(gc_dfAccountTrackPassword, pairs, recordToSet, out, recordToWrite, kind);
    if (key == nullptr || PjlValue<DtAccountTrack>(*recordToWrite) == PdAccountTrack_e::kFalse)
        return true;
    return PjlAddSecretLine(*out, key, PjlText<DtAccountTrackPassword>(*recordToWrite));
}

void ConvertPjlJobComment(PdStringFeature const&, PjlPairs const* pairs, PdCoreData* recordToSet,
                          std::string* out, PdCoreData const* recordToWrite, PjlJobKind kind, int) {
    char const* key = WriteKey(gc_dfPIComment, pairs, recordToSet, out, recordToWrite, kind);
    if (key == nullptr) return;
    const std::string comment = PjlText<DtPIComment>(*recordToWrite);
    auto const info = PjlValue<DtJobInfo>(*recordToWrite);
    if (comment.empty() || info == PdJobInfo_e::kOff || info == PdJobInfo_e::kControllerDefault)
        return;
    const std::size_t n = std::min(comment.size(), kCommentPieces * kCommentPieceBytes);
    for (std::size_t i = 0; i < kCommentPieces; ++i) {
        const std::size_t start = std::min(i * kCommentPieceBytes, n);
        PjlAddLine(*out, key + TvConvertToString(static_cast<unsigned>(i + 1)),
                   comment.substr(start, std::min(kCommentPieceBytes, n - start)), PjlQuoteAlways);
    }
}

void ConvertPjlPdfVt2FilePath(PdStringFeature const&, PjlPairs const* pairs,
                              PdCoreData* recordToSet, std::string* out,
                              PdCoreData const* recordToWrite, PjlJobKind kind, int) {
    char const* key = WriteKey(gc_dfPdfVt2FilePath, pairs, recordToSet, out, recordToWrite, kind);
    if (key == nullptr) return;
    PjlAddLine(*out, key, "/pdfvt/" + PjlText<DtPdfVt2FilePath>(*recordToWrite), PjlQuoteAlways);
}

bool ConvertPjlPdfPassword(PdStringFeature const&, PjlPairs const* pairs, PdCoreData* recordToSet,
                           std::string* out, PdCoreData const* recordToWrite, PjlJobKind kind,
                           int) {
    char const* key = WriteKey(gc_dfPdfPassword, pairs, recordToSet, out, recordToWrite, kind);
    if (key == nullptr || PjlValue<DtEncryptPdf>(*recordToWrite) == PdEncryptPdf_e::kFalse)
        return true;
    return PjlAddSecretLine(*out, key, PjlText<DtPdfPassword>(*recordToWrite));
}

bool ConvertPjlOutputMethod(PjlPairs const* pairs, PdCoreData* recordToSet, std::string* out,
                            PdCoreData const* recordToWrite, PjlJobKind) {
    PdCoreData const* record = PjlRecordToWrite(pairs, recordToSet, out, recordToWrite);
    if (record == nullptr) return true;
    PdCoreData const& r = *record;
    auto const method = PjlValue<DtOutputMethod>(r);
    auto const printMode = PjlValue<DtPrintMode>(r);
    if (method == PdOutputMethod_e::kSecure) {
        PjlAddLine(*out, "QRJOBID", PjlText<DtWaitModeSecurePrintId>(r), PjlQuoteAlways);
        if (!PjlAddSecretLine(*out, "HOLDKEY2", PjlText<DtWaitModePassword>(r))) return false;
    }
    PjlAddLine(*out, "TAVROFORMSAVE", PjlOnOff(method == PdOutputMethod_e::kForm));
    if (char const* hold = HoldWord(printMode, method)) PjlAddLine(*out, "HOLD", hold);
    PjlAddLine(*out, "SPOOL", PjlOnOff(printMode == PdPrintMode_e::kSpool));
    if (method != PdOutputMethod_e::kSaveInUBAndP && method != PdOutputMethod_e::kSaveInUB)
        return true;
    PjlAddLine(*out, "BOXHOLD", method == PdOutputMethod_e::kSaveInUB ? "STORE" : "STOREANDPRINT");
    PjlAddLine(*out, "BOXFOLDERNAME", PjlText<DtOutputMethodFolderName>(r), PjlQuoteAlways);
    if (!PjlAddSecretLine(*out, "BOXFOLDERPASSWORD", PjlText<DtOutputMethodFolderNamePassword>(r)))
        return false;
    const std::string box = PjlText<DtOutputMethodUserBoxName>(r);
    if (!box.empty()) PjlAddLine(*out, "BOXIDNAME", box, PjlQuoteAlways);
    return true;
}
