#include "platform/graphics/Fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>

#include <cstdlib>
#include <map>
#include <utility>

namespace {

// Where the named font is missing, a font with Arial's metrics keeps texts as
// wide as the program's fixed text columns expect; the desktop's sans-serif
// font comes last.
constexpr const char* NarrowSansFallback = "Liberation Sans";

QFont ResolveFont(const TFont& font)
{
    const QString wanted = QString::fromStdString(font.Name);
    QFont result;
    if (QFontDatabase::hasFamily(wanted))
        result.setFamily(wanted);
    else if (QFontDatabase::hasFamily(NarrowSansFallback))
        result.setFamily(NarrowSansFallback);
    else
        result = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    result.setPixelSize(std::max(1, std::abs(font.Height)));
    return result;
}

} // namespace

QFont ToQFont(const TFont& font)
{
    // Asking the font database is slow (it goes through fontconfig), and the
    // program writes its value rows with one font over and over: each font is
    // resolved once.
    static std::map<std::pair<std::string, int>, QFont> resolved;
    const auto key = std::make_pair(font.Name, font.Height);
    auto found = resolved.find(key);
    if (found == resolved.end())
        found = resolved.emplace(key, ResolveFont(font)).first;
    return found->second;
}
