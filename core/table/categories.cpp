#include "core/table/categories.h"

#include "core/store/elementdata.h"

#include "elementfacts.h"

#include <array>

namespace {

// The categories, their colours and descriptions come from the facts tables under content/
// (generated header): 1 transition metals, 2 alkali earth metals, 3 halogens, 4 non-metals,
// 5 metalloids, 6 noble gases, 7 alkali metals, 8 post-transition metals, 9 lanthanides,
// 10 actinides, 11 the elements from 104 on.
static_assert(ElementFacts::ElementCount == ElementCount && ElementFacts::CategoryCount == CategoryCount);
constexpr const std::array<int, ElementCount + 1> &ElementCategories = ElementFacts::Categories;

} // namespace

int ElementCategory(int z)
{
    return isAtomicNumber(z) ? ElementCategories[z] : 0;
}

QColor CategoryColour(int category)
{
    static constexpr const auto &Colours = ElementFacts::CategoryColours;
    if (category < 1 || category > CategoryCount)
        return {};
    return QColor::fromRgb(Colours[category - 1]);
}

QString CategoryDescription(int category)
{
    // The chemical family of the elements in each category: boron, silicon, germanium, arsenic,
    // antimony, tellurium and polonium (category 5) are metalloids; aluminium, gallium, indium,
    // tin, thallium, lead and bismuth (category 8) are post-transition metals.
    static constexpr const auto &Descriptions = ElementFacts::CategoryDescriptions;
    if (category < 1 || category > CategoryCount)
        return {};
    return QString::fromLatin1(Descriptions[category - 1]);
}
