/*
 * Places boxes on a page by tracking how far down each column is filled. PackInWidth sets them one
 * after another at the highest free place for a given page width. Pack repeats this for a series
 * of widths, tallest boxes first, and keeps the page with the smallest area.
 */
#include "bake/art/packing.hpp"

#include <algorithm>
#include <climits>
#include <numeric>

namespace lumaloo {
namespace {

constexpr int kPageWidthStep = 16;

// The highest place for a box, given how far down each column of the page is filled.
Packing::Corner HighestPlace(const std::vector<int>& filled, int width) {
    Packing::Corner best{0, INT_MAX};
    for (int left = 0; left + width <= std::ssize(filled); ++left) {
        // If the column to the left is filled equally far, starting there is at least as good, so
        // this start can be skipped.
        if (left > 0 && filled[left] == filled[left - 1]) {
            continue;
        }
        // A box rests on the deepest column beneath it: over columns filled to 10, 30 and 20 it
        // starts at 30, and the gaps above it stay unused.
        const int top = *std::max_element(filled.begin() + left, filled.begin() + left + width);
        if (top < best.top) {
            best = {left, top};
        }
    }
    return best;
}

Packing PackInWidth(const std::vector<Extent>& boxes, const std::vector<std::size_t>& order, int pageWidth) {
    Packing packing{{}, std::vector<Packing::Corner>(boxes.size())};
    std::vector<int> filled(pageWidth);
    for (const std::size_t index : order) {
        const Extent box = boxes[index];
        const Packing::Corner corner = HighestPlace(filled, box.width);
        std::fill_n(filled.begin() + corner.left, box.width, corner.top + box.height);
        packing.corners[index] = corner;
        // The page covers just what the boxes use, so it can end up narrower than the width tried.
        packing.page.width = std::max(packing.page.width, corner.left + box.width);
        packing.page.height = std::max(packing.page.height, corner.top + box.height);
    }
    return packing;
}

int AreaOf(const Packing& packing) {
    return packing.page.width * packing.page.height;
}

}  // namespace

std::optional<Packing> Pack(const std::vector<Extent>& boxes, int sideLimit) {
    std::vector<std::size_t> tallestFirst(boxes.size());
    std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
    std::ranges::stable_sort(tallestFirst, std::greater(), [&](std::size_t index) {
        return std::pair(boxes[index].height, boxes[index].width);
    });
    // Starting at 1 keeps the widths positive when there are no boxes; the result is then a page
    // of 0x0. A box wider than the limit stops the loop from running, which gives nothing.
    int widest = 1;
    for (const Extent box : boxes) {
        widest = std::max(widest, box.width);
    }

    std::optional<Packing> best;
    for (int pageWidth = sideLimit; pageWidth >= widest; pageWidth -= kPageWidthStep) {
        Packing packing = PackInWidth(boxes, tallestFirst, pageWidth);
        // On equal area the earlier, wider trial stays.
        if (packing.page.height <= sideLimit && (!best || AreaOf(packing) < AreaOf(*best))) {
            best = std::move(packing);
        }
    }
    return best;
}

}  // namespace lumaloo
