// "meri.csv" and "porcii/<product>.csv": as the measure choosers and the portions window
// read them, and as the window writes them back.
#include "core/files.h"
#include "foods/measures.h"
#include "foods/portioneditor.h"
#include "fuzzsupport.h"

using namespace kk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    // The general file and the product's portion file get the same bytes, so both lists must come
    // out the same size.
    fuzz::put(QStringLiteral("meri.csv"), bytes);
    fuzz::put(QStringLiteral("porcii/Сыр.csv"), bytes);
    const QString folder = fuzz::folder();

    Measures measures;
    measures.load(folder, QStringLiteral("Сыр"));
    fuzz::check(measures.general.size() == measures.product.size(), "both files read alike");
    fuzz::check(measures.general.size() <= decodeLines(bytes).size(), "no more measures than lines");
    fuzz::check(measureLinesLeftOut(decodeLines(bytes)) <= decodeLines(bytes).size(),
                "lines left out are lines of the file");
    for (const Measure& m : measures.general) {
        fuzz::check(!m.name.trimmed().isEmpty(), "every measure has a name");
        // The grams results are ignored. The calls, one per measure name and one with an empty
        // name, only look for crashes.
        measures.grams(m.name, 2);
    }
    measures.grams(QString(), 3);

    // What the window saves reads back unchanged.
    PortionEditor editor;
    // The editor first opens the folder and then picks the product, which loads both the general
    // measures and the portions for "Сыр".
    editor.openFromFile(folder);
    editor.chooseProduct(folder, QStringLiteral("Сыр"));
    const MeasureList general = editor.generalMeasures();
    const MeasureList portions = editor.productPortions();
    // An empty refusal means the general file may be replaced. save must succeed exactly then;
    // when it is refused, nothing further is compared.
    const bool replaceable = refusalToReplace(generalMeasuresPath(folder)).isEmpty();
    fuzz::check(editor.save(folder, nullptr, nullptr) == replaceable,
                "measures written unless the file cannot be read");
    if (!replaceable)
        return 0;
    PortionEditor again;
    again.openFromFile(folder);
    again.chooseProduct(folder, QStringLiteral("Сыр"));
    // Only name and weight are compared, in order. Any other member of a measure is outside this
    // check.
    const auto same = [](const MeasureList& a, const MeasureList& b) {
        if (a.size() != b.size())
            return false;
        for (qsizetype i = 0; i < a.size(); ++i)
            if (a[i].name != b[i].name || a[i].weight != b[i].weight)
                return false;
        return true;
    };
    fuzz::check(same(again.generalMeasures(), general), "general measures read back unchanged");
    fuzz::check(same(again.productPortions(), portions), "portions read back unchanged");
    // The file just saved is read back through TryToLoadFile, and none of its lines may be
    // dropped.
    fuzz::check(measureLinesLeftOut(TryToLoadFile(generalMeasuresPath(folder))) == 0,
                "a written measure file leaves nothing out");
    return 0;
}
