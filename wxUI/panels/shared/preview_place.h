#pragma once
// Where a page's preview stands: beside its rows where both fit the page's width, else below
// them with its pictures side by side. The rows, the preview's box and its pictures with their
// captions are found by their names in the page's layout, wherever the layout puts them.

#include <span>
#include <string>
#include <vector>

class wxWindow;

struct PdPreviewPicture {
    char const* caption;  // the label over the picture
    char const* picture;
    int shareBeside;  // of the column's height beside the rows
    int shareBelow;   // of the row's width below the rows
};

struct PdPreviewPlace {
    char const* rows;  // the window that holds the rows
    char const* box;   // the preview's static box
    std::span<PdPreviewPicture const> pictures;
    int shareBeside;  // the preview's share of the page's width beside the rows
    // Where the rows alone are wider than the page, called before they are measured again.
    void (*narrowRows)(wxWindow& page) = nullptr;
};

// The named parts the page lacks, or that do not stand as the place needs them (the rows and the
// box side by side in one sizer, the captions and pictures in one sizer of the box); empty when
// the page has all of them.
std::vector<std::string> PdMissingPreviewParts(wxWindow& page, PdPreviewPlace const& place);

// Places the preview by the page's width, keeping it the width its pictures and captions need;
// false, placing nothing and naming the missing parts in the log, where a part is missing. The
// page's own layout runs after it.
bool PdPlacePreview(wxWindow& page, PdPreviewPlace const& place);
