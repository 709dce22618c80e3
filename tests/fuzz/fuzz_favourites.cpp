// "favorit.ini" of a profile.
#include "foods/productfiles.h"
#include "fuzzsupport.h"

using namespace kk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::put(QStringLiteral("p/favorit.ini"), fuzz::bytesOf(data, size));
    QStringList names = readFavourites(fuzz::folder() + QStringLiteral("p/"));
    fuzz::check(!names.contains(QString()), "no empty favourite");
    // An empty list gives an empty name here. Removing and then adding the same name only looks
    // for crashes; neither result is checked.
    const QString first = names.value(0);
    removeFavourite(names, first);
    addFavourite(names, first);
    return 0;
}
