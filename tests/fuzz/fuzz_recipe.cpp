// "recipes/<dish>.txt": the ingredient lines and the note of a dish.
#include "core/files.h"
#include "foods/mixer.h"
#include "foods/recipes.h"
#include "fuzzsupport.h"

using namespace kk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString name = QStringLiteral("Омлет");
    fuzz::put(QStringLiteral("recipes/Омлет.txt"), fuzz::bytesOf(data, size));
    const QString path = recipeFilePath(fuzz::folder(), name);
    const Recipe recipe = readRecipe(path);
    for (const QStringList& fields : recipe.ingredients)
        fuzz::check(fields.size() == int(RecipeField::Count), "eleven fields per ingredient");

    // Written and read again, the recipe is the same.
    const bool replaceable = refusalToReplace(path).isEmpty();
    fuzz::check(writeRecipe(path, recipe) == replaceable, "recipe written unless the file cannot be read");
    if (replaceable)
        fuzz::check(readRecipe(path) == recipe, "recipe reads back unchanged");

    // The mixer takes any recipe: rows that are not numbers are dropped, the others kept.
    Mixer mixer;
    mixer.loadRecipe(recipe);
    fuzz::check(mixer.ingredientCount() == recipe.ingredients.size(), "one row per ingredient");
    mixer.boil = QStringLiteral("10");
    mixer.recalc({{recipe.ingredients.value(0).value(0), QStringLiteral("100,5")}});
    fuzz::check(mixer.ingredientCount() <= recipe.ingredients.size(), "no row added");
    fuzz::check(mixer.recipe(recipe.note).ingredients.size() == mixer.ingredientCount(),
                "recipe of the rows");
    exportLines(mixer, name, QString());
    forumText(mixer, name, QString::fromLatin1(kVendorSite));
    plainText(mixer, name, recipe.note);
    mixer.portion(mixer.portionGrams(QStringLiteral("3")), 12);
    return 0;
}
