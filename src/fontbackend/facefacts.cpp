#include "fontbackend/facefacts.h"

#include "core/guardedfile.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SFNT_NAMES_H
#include FT_TRUETYPE_IDS_H
#include FT_TYPE1_TABLES_H
#include FT_FONT_FORMATS_H

#include <QByteArrayView>
#include <QStringDecoder>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

// The name table's entries the tooltip shows.
constexpr FT_UShort kVersionName = TT_NAME_ID_VERSION_STRING;
constexpr FT_UShort kVendorName = TT_NAME_ID_MANUFACTURER;
constexpr FT_UShort kDesignerName = TT_NAME_ID_DESIGNER;
constexpr FT_UShort kLicenceName = TT_NAME_ID_LICENSE;
constexpr FT_UShort kLicenceUrlName = TT_NAME_ID_LICENSE_URL;
constexpr FT_UShort kEnglishUs = TT_MS_LANGID_ENGLISH_UNITED_STATES;

// FreeType reads the file through its descriptor, as it needs the bytes; a
// read of zero bytes is a seek, which succeeds anywhere inside the file.
unsigned long readStream(FT_Stream stream, unsigned long offset, unsigned char *buffer,
                         unsigned long count) {
    if (count == 0)
        return offset <= stream->size ? 0 : 1;
    const int fd = int(stream->descriptor.value);
    unsigned long done = 0;
    while (done < count) {
        const ssize_t got = ::pread(fd, buffer + done, count - done, off_t(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += static_cast<unsigned long>(got);
    }
    return done;
}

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

struct FaceFactsReader::Library {
    FT_Library handle = nullptr;
    ~Library() {
        if (handle)
            FT_Done_FreeType(handle);
    }
};

FaceFactsReader::FaceFactsReader()
    : m_library(std::make_unique<Library>()) {
    if (FT_Init_FreeType(&m_library->handle) != 0)
        m_library->handle = nullptr;
}

FaceFactsReader::~FaceFactsReader() = default;

std::optional<FaceFacts> FaceFactsReader::read(const QString &file, int index) const {
    if (!m_library->handle)
        return std::nullopt;
    const GuardedFile guarded(file);
    if (!guarded.isOpen())
        return std::nullopt;
    FT_StreamRec stream{};
    stream.size = static_cast<unsigned long>(guarded.size());
    stream.descriptor.value = guarded.descriptor();
    stream.read = readStream;
    FT_Open_Args args{};
    args.flags = FT_OPEN_STREAM;
    args.stream = &stream;
    FT_Face face = nullptr;
    if (FT_Open_Face(m_library->handle, &args, index, &face) != 0)
        return std::nullopt;
    FaceFacts facts;
    facts.format = formatOf(face);
    facts.style = QString::fromUtf8(face->style_name ? face->style_name : "").trimmed();
    facts.regularity = regularityOf(face->style_flags, facts.style);
    readNameTable(face, facts);
    FT_Done_Face(face);
    return facts;
}
