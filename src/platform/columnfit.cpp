#include "platform/columnfit.h"

#include <algorithm>
#include <numeric>

namespace {

long long sumOf(const std::vector<int>& widths, std::size_t first, std::size_t last)
{
    return std::accumulate(widths.begin() + std::ptrdiff_t(first), widths.begin() + std::ptrdiff_t(last), 0LL);
}

// Widens the columns first..last-1 towards their needs by at most spare pixels in all: every want
// met when they fit, else the smallest wants met first and the others sharing the rest evenly.
void shareRoom(std::vector<int>& widths, const std::vector<int>& need, std::size_t first, std::size_t last,
               long long spare)
{
    std::vector<std::size_t> wanting;
    for (std::size_t col = first; col < last; ++col)
        if (need[col] > widths[col])
            wanting.push_back(col);
    const auto want = [&](std::size_t col) { return need[col] - widths[col]; };
    std::stable_sort(wanting.begin(), wanting.end(), [&](std::size_t a, std::size_t b) { return want(a) < want(b); });
    for (std::size_t at = 0; at < wanting.size(); ++at) {
        const long long left = static_cast<long long>(wanting.size() - at);
        const long long share = spare / left;
        if (want(wanting[at]) <= share) {
            spare -= want(wanting[at]);
            widths[wanting[at]] = need[wanting[at]];
            continue;
        }
        // Every column left wants more than an even share (they come smallest first): each takes
        // its share, the odd pixels going to the first of them.
        long long odd = spare % left;
        for (; at < wanting.size(); ++at, --odd)
            widths[wanting[at]] += static_cast<int>(share + (odd > 0 ? 1 : 0));
        return;
    }
}

}  // namespace

std::vector<int> fittedColumnWidths(const std::vector<int>& given, const std::vector<int>& need, int frozen,
                                    int room)
{
    std::vector<int> widths = given;
    std::vector<int> wants = need;
    wants.resize(given.size(), 0);
    const std::size_t columns = given.size();
    const std::size_t kept = std::min(columns, static_cast<std::size_t>(std::max(frozen, 0)));

    const long long givenTotal = sumOf(given, 0, columns);
    if (givenTotal <= room) {
        shareRoom(widths, wants, 0, columns, room - givenTotal);
        return widths;
    }
    shareRoom(widths, wants, 0, kept, std::max(0LL, room / 2 - sumOf(given, 0, kept)));
    const long long scrollingRoom = room - sumOf(widths, 0, kept);
    for (std::size_t col = kept; col < columns; ++col)
        widths[col] = static_cast<int>(std::max<long long>(given[col], std::min<long long>(wants[col], scrollingRoom)));
    return widths;
}
