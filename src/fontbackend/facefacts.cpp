// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fontbackend/facefacts.h"

#include "core/guardedfile.h"
#include "fontbackend/freetypeface.h"

#include FT_SFNT_NAMES_H
#include FT_TRUETYPE_IDS_H
#include FT_TYPE1_TABLES_H
#include FT_FONT_FORMATS_H

#include <QByteArrayView>
#include <QStringDecoder>

#include <cstring>

namespace Typeloom {

namespace {

// The name table's entries the tooltip shows.
constexpr FT_UShort kVersionName = TT_NAME_ID_VERSION_STRING;
constexpr FT_UShort kVendorName = TT_NAME_ID_MANUFACTURER;
constexpr FT_UShort kDesignerName = TT_NAME_ID_DESIGNER;
constexpr FT_UShort kLicenceName = TT_NAME_ID_LICENSE;
constexpr FT_UShort kLicenceUrlName = TT_NAME_ID_LICENSE_URL;
constexpr FT_UShort kEnglishUs = TT_MS_LANGID_ENGLISH_UNITED_STATES;

QString decodeName(const FT_SfntName &name) {
    const QByteArrayView bytes(reinterpret_cast<const char *>(name.string),
                               qsizetype(name.string_len));
    if (name.platform_id == TT_PLATFORM_MACINTOSH)
        return QString::fromLatin1(bytes);
    QStringDecoder utf16(QStringDecoder::Utf16BE);
    return utf16(bytes);
}

// How well a name entry suits the tooltip: American English from Windows
// first, then any Windows or Unicode entry, then the Macintosh one.
int nameRank(const FT_SfntName &name) {
    if (name.platform_id == TT_PLATFORM_MICROSOFT)
        return name.language_id == kEnglishUs ? 3 : 2;
    if (name.platform_id == TT_PLATFORM_APPLE_UNICODE)
        return 2;
    if (name.platform_id == TT_PLATFORM_MACINTOSH && name.encoding_id == TT_MAC_ID_ROMAN)
        return name.language_id == TT_MAC_LANGID_ENGLISH ? 1 : 0;
    return -1;
}

QString sfntName(FT_Face face, FT_UShort id) {
    QString best;
    int bestRank = -1;
    const FT_UInt count = FT_Get_Sfnt_Name_Count(face);
    for (FT_UInt i = 0; i < count; ++i) {
        FT_SfntName name{};
        if (FT_Get_Sfnt_Name(face, i, &name) != 0 || name.name_id != id)
            continue;
        const int rank = nameRank(name);
        if (rank > bestRank) {
            best = decodeName(name).trimmed();
            bestRank = rank;
        }
    }
    return best;
}

FamilyFacts::Format formatOf(FT_Face face) {
    if (!FT_IS_SCALABLE(face))
        return FamilyFacts::Format::Bitmap;
    const char *format = FT_Get_Font_Format(face);
    if (!format)
        return FamilyFacts::Format::Unknown;
    if (std::strcmp(format, "TrueType") == 0)
        return FamilyFacts::Format::TrueType;
    if (std::strcmp(format, "CFF") == 0)
        return FT_IS_SFNT(face) ? FamilyFacts::Format::OpenTypeCff : FamilyFacts::Format::Type1;
    if (std::strcmp(format, "Type 1") == 0 || std::strcmp(format, "CID Type 1") == 0)
        return FamilyFacts::Format::Type1;
    return FamilyFacts::Format::Unknown;
}

// A version given as "Version 2.37" reads "2.37" after the tooltip's own
// "Version:".
QString bareVersion(QString version) {
    static const QLatin1StringView prefix("version ");
    if (version.startsWith(prefix, Qt::CaseInsensitive))
        version.remove(0, prefix.size());
    return version.trimmed();
}

void readNameTable(FT_Face face, FaceFacts &facts) {
    if (FT_IS_SFNT(face)) {
        facts.version = bareVersion(sfntName(face, kVersionName));
        facts.vendor = sfntName(face, kVendorName);
        facts.designer = sfntName(face, kDesignerName);
        facts.licence = sfntName(face, kLicenceName);
        facts.licenceUrl = sfntName(face, kLicenceUrlName);
        return;
    }
    // A Type 1 font has no name table; its font info may still give a version.
    PS_FontInfoRec info{};
    if (FT_Get_PS_Font_Info(face, &info) == 0 && info.version)
        facts.version = bareVersion(QString::fromLatin1(info.version));
}

int regularityOf(FT_Long styleFlags, const QString &style) {
    if ((styleFlags & (FT_STYLE_FLAG_BOLD | FT_STYLE_FLAG_ITALIC)) != 0)
        return 0;
    static const QLatin1StringView plainNames[] = {
        QLatin1StringView("Regular"), QLatin1StringView("Book"), QLatin1StringView("Roman"),
        QLatin1StringView("Normal")};
    for (const QLatin1StringView name : plainNames)
        if (style.compare(name, Qt::CaseInsensitive) == 0)
            return 2;
    return 1;
}

} // namespace

FaceFactsReader::FaceFactsReader() = default;

FaceFactsReader::~FaceFactsReader() = default;

std::optional<FaceFacts> FaceFactsReader::read(const QString &file, int index) const {
    const FreeTypeFace opened(m_library, GuardedFile(file), index);
    if (!opened.isOpen())
        return std::nullopt;
    FT_Face face = opened.face();
    FaceFacts facts;
    facts.format = formatOf(face);
    facts.style = QString::fromUtf8(face->style_name ? face->style_name : "").trimmed();
    facts.regularity = regularityOf(face->style_flags, facts.style);
    readNameTable(face, facts);
    return facts;
}

} // namespace Typeloom
