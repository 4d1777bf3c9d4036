/*
 * Turns the name table's UTF-8 text into QStrings.
 */
#include "PictureNames.h"

#include "PictureNameTable.h"

namespace bramur {

namespace {

QString toQString(std::string_view text)
{
    // The length is passed because a string_view need not end in a null.
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

QString PictureNames::scene()
{
    return toQString(sceneName());
}

QString PictureNames::of(Control slot, std::string_view fileName)
{
    return toQString(pictureName(slot, fileName));
}

} // namespace bramur
