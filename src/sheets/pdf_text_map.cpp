#include "sheets/pdf_text_map.h"

#include <QList>
#include <QRegularExpression>
#include <QString>

#include <optional>

namespace {

struct Mapping {
    QByteArray code;
    QString text;
};

// One ToUnicode stream: where its bytes lie and the dictionary's length field.
struct MapStream {
    qsizetype lengthAt = 0;
    qsizetype lengthSize = 0;
    qsizetype dataAt = 0;
    qsizetype dataSize = 0;
};

bool isRadicalOrCompatibility(char32_t c)
{
    return (c >= 0x2E80 && c <= 0x2FDF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x2F800 && c <= 0x2FA1F);
}

QString unified(const QString& text)
{
    const QList<uint> points = text.toUcs4();
    if (points.size() != 1 || !isRadicalOrCompatibility(points.front()))
        return text;
    const QString normal = text.normalized(QString::NormalizationForm_KC);
    return normal.toUcs4().size() == 1 ? normal : text;
}

QString fromHex(const QByteArray& hex)
{
    const QByteArray bytes = QByteArray::fromHex(hex);
    QString text;
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        text += QChar(char16_t((uchar(bytes[i]) << 8) | uchar(bytes[i + 1])));
    return text;
}

QByteArray toHex(const QString& text)
{
    QByteArray hex;
    for (const QChar unit : text)
        hex += QByteArray::number(unit.unicode(), 16).rightJustified(4, '0').toUpper();
    return '<' + hex + '>';
}

// The code `steps` after a hex code of the same width.
QByteArray codeAfter(const QByteArray& code, int steps)
{
    const qsizetype digits = code.size();
    bool ok = false;
    const qulonglong value = code.toULongLong(&ok, 16) + qulonglong(steps);
    return QByteArray::number(value, 16).rightJustified(digits, '0').toUpper();
}

// A range's destination advances in its last UTF-16 unit.
QString textAfter(QString text, int steps)
{
    if (!text.isEmpty())
        text.back() = QChar(char16_t(text.back().unicode() + steps));
    return text;
}

// The mappings of a CMap's bfchar and bfrange blocks, in order; nothing if a
// block is not of the expected form.
std::optional<QList<Mapping>> mappingsOf(const QByteArray& cmap)
{
    static const QRegularExpression block(QStringLiteral(R"((\d+)\s+begin(bfchar|bfrange)(.*?)end\2)"),
                                          QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression charEntry(QStringLiteral(R"(<([0-9A-Fa-f]+)>\s*<([0-9A-Fa-f]+)>)"));
    static const QRegularExpression rangeEntry(QStringLiteral(
        R"(<([0-9A-Fa-f]+)>\s*<([0-9A-Fa-f]+)>\s*(?:<([0-9A-Fa-f]+)>|\[((?:\s*<[0-9A-Fa-f]+>)*)\s*\]))"));
    static const QRegularExpression hexString(QStringLiteral(R"(<([0-9A-Fa-f]+)>)"));
    QList<Mapping> mappings;
    const QString text = QString::fromLatin1(cmap);
    for (auto blocks = block.globalMatch(text); blocks.hasNext();) {
        const QRegularExpressionMatch found = blocks.next();
        const QString body = found.captured(3);
        if (found.captured(2) == QStringLiteral("bfchar")) {
            for (auto entries = charEntry.globalMatch(body); entries.hasNext();) {
                const QRegularExpressionMatch entry = entries.next();
                mappings.push_back({entry.captured(1).toLatin1(), fromHex(entry.captured(2).toLatin1())});
            }
            continue;
        }
        for (auto entries = rangeEntry.globalMatch(body); entries.hasNext();) {
            const QRegularExpressionMatch entry = entries.next();
            const QByteArray low = entry.captured(1).toLatin1();
            const int count =
                int(entry.captured(2).toLatin1().toULongLong(nullptr, 16) - low.toULongLong(nullptr, 16)) + 1;
            if (count < 1 || count > 0x10000)
                return std::nullopt;
            QList<QString> targets;
            if (entry.hasCaptured(3) && !entry.captured(3).isEmpty()) {
                for (int step = 0; step < count; ++step)
                    targets << textAfter(fromHex(entry.captured(3).toLatin1()), step);
            } else {
                for (auto each = hexString.globalMatch(entry.captured(4)); each.hasNext();)
                    targets << fromHex(each.next().captured(1).toLatin1());
            }
            for (int step = 0; step < count && step < targets.size(); ++step)
                mappings.push_back({codeAfter(low, step), targets.at(step)});
        }
    }
    return mappings;
}

// The CMap with its mapping blocks written again as bfchar blocks of at most
// a hundred entries, the most a block may hold.
QByteArray rewrittenCmap(const QByteArray& cmap, const QList<Mapping>& mappings)
{
    static const QRegularExpression firstBlock(QStringLiteral(R"(\d+\s+beginbf(char|range))"));
    const QString text = QString::fromLatin1(cmap);
    const qsizetype start = text.indexOf(firstBlock);
    const qsizetype end = cmap.lastIndexOf("endbf");
    if (start < 0 || end < 0)
        return cmap;
    const qsizetype afterBlocks = cmap.indexOf('\n', end);
    QByteArray blocks;
    for (qsizetype first = 0; first < mappings.size(); first += 100) {
        const qsizetype count = std::min<qsizetype>(100, mappings.size() - first);
        blocks += QByteArray::number(count) + " beginbfchar\n";
        for (qsizetype i = first; i < first + count; ++i)
            blocks += '<' + mappings.at(i).code + "> " + toHex(mappings.at(i).text) + '\n';
        blocks += "endbfchar\n";
    }
    return cmap.left(start) + blocks + (afterBlocks < 0 ? QByteArray() : cmap.mid(afterBlocks + 1));
}

// Where object `number` starts, as the cross-reference table says.
std::optional<qsizetype> objectOffset(const QByteArray& pdf, int number)
{
    const qsizetype startxref = pdf.lastIndexOf("startxref");
    const qsizetype table = pdf.lastIndexOf("xref", startxref - 1);
    if (startxref < 0 || table < 0)
        return std::nullopt;
    const QList<QByteArray> lines = pdf.mid(table, startxref - table).split('\n');
    int next = -1;
    for (const QByteArray& line : lines) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() == 2) {
            next = fields.at(0).toInt();
        } else if (fields.size() == 3 && next >= 0) {
            if (next == number && fields.at(2) == "n")
                return fields.at(0).toLongLong();
            ++next;
        }
    }
    return std::nullopt;
}

std::optional<MapStream> mapStreamOf(const QByteArray& pdf, int number)
{
    const std::optional<qsizetype> object = objectOffset(pdf, number);
    const QByteArray header = QByteArray::number(number) + " 0 obj";
    if (!object || *object < 0 || pdf.mid(*object, header.size()) != header)
        return std::nullopt;
    const qsizetype streamWord = pdf.indexOf("stream", *object + header.size());
    if (streamWord < 0)
        return std::nullopt;
    const QByteArray dictionary = pdf.mid(*object + header.size(), streamWord - *object - header.size());
    static const QRegularExpression directLength(QStringLiteral(R"(/Length\s+(\d+)\s*>>)"));
    const QRegularExpressionMatch length = directLength.match(QString::fromLatin1(dictionary));
    if (!length.hasMatch() || dictionary.contains("/Filter"))
        return std::nullopt;
    MapStream stream;
    stream.lengthAt = *object + header.size() + length.capturedStart(1);
    stream.lengthSize = length.capturedLength(1);
    stream.dataAt = streamWord + 6;
    if (pdf.mid(stream.dataAt, 2) == "\r\n")
        stream.dataAt += 2;
    else if (pdf.mid(stream.dataAt, 1) == "\n")
        stream.dataAt += 1;
    stream.dataSize = length.captured(1).toLongLong();
    if (stream.dataAt + stream.dataSize > pdf.size())
        return std::nullopt;
    return stream;
}

// Moves every object that starts after `at` by `delta` bytes in the
// cross-reference table, and the table's own place.
bool shiftCrossReferences(QByteArray& pdf, qsizetype at, qsizetype delta)
{
    const qsizetype startxref = pdf.lastIndexOf("startxref");
    const qsizetype table = pdf.lastIndexOf("\nxref", startxref);
    if (startxref < 0 || table < 0 || table < at)
        return false;
    static const QRegularExpression entry(QStringLiteral(R"((\d{10}) (\d{5}) n)"));
    QString entries = QString::fromLatin1(pdf.mid(table, startxref - table));
    for (auto found = entry.globalMatch(entries); found.hasNext();) {
        const QRegularExpressionMatch match = found.next();
        const qsizetype offset = match.captured(1).toLongLong();
        if (offset > at)
            entries.replace(match.capturedStart(1), 10,
                            QString::number(offset + delta).rightJustified(10, QLatin1Char('0')));
    }
    static const QRegularExpression tablePlace(QStringLiteral(R"(startxref\s+(\d+))"));
    QString tail = QString::fromLatin1(pdf.mid(startxref));
    const QRegularExpressionMatch place = tablePlace.match(tail);
    if (!place.hasMatch())
        return false;
    tail.replace(place.capturedStart(1), place.capturedLength(1),
                 QString::number(place.captured(1).toLongLong() + delta));
    pdf = pdf.left(table) + entries.toLatin1() + tail.toLatin1();
    return true;
}

} // namespace

QByteArray withUnifiedIdeographsInTextMaps(const QByteArray& pdf)
{
    static const QRegularExpression reference(QStringLiteral(R"(/ToUnicode\s+(\d+)\s+0\s+R)"));
    QByteArray corrected = pdf;
    QList<int> seen;
    for (auto found = reference.globalMatch(QString::fromLatin1(pdf)); found.hasNext();) {
        const int number = found.next().captured(1).toInt();
        if (seen.contains(number))
            continue;
        seen << number;
        const std::optional<MapStream> stream = mapStreamOf(corrected, number);
        if (!stream)
            continue;
        const QByteArray cmap = corrected.mid(stream->dataAt, stream->dataSize);
        std::optional<QList<Mapping>> mappings = mappingsOf(cmap);
        if (!mappings)
            continue;
        bool changed = false;
        for (Mapping& mapping : *mappings) {
            const QString text = unified(mapping.text);
            changed = changed || text != mapping.text;
            mapping.text = text;
        }
        if (!changed)
            continue;
        const QByteArray data = rewrittenCmap(cmap, *mappings);
        const QByteArray length = QByteArray::number(data.size());
        QByteArray edited = corrected.left(stream->lengthAt) + length +
            corrected.mid(stream->lengthAt + stream->lengthSize,
                          stream->dataAt - stream->lengthAt - stream->lengthSize) +
            data + corrected.mid(stream->dataAt + stream->dataSize);
        const qsizetype delta = edited.size() - corrected.size();
        if (!shiftCrossReferences(edited, stream->lengthAt, delta))
            return pdf;
        corrected = edited;
    }
    return corrected;
}
