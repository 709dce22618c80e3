// "data/fats.ini", the names of animal fats.
#include "foods/productfiles.h"
#include "fuzzsupport.h"

using namespace kk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::put(QStringLiteral("data/fats.ini"), fuzz::bytesOf(data, size));
    QStringList names = readAnimalFats(fuzz::folder());
    fuzz::check(!names.contains(QString()), "no empty name");
    // On an empty list value() gives an empty QString, so the toggle and the lookup also run with
    // an empty name; their results are not checked.
    const QString last = names.value(names.size() - 1);
    toggleAnimalFat(names, last);
    containsName(names, last);
    return 0;
}
