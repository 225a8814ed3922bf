#include "pdf_reading.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace pdf {

namespace {

    QByteArray run(const QString& tool, const QStringList& arguments)
    {
        QProcess process;
        process.start(tool, arguments);
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
            process.exitCode() != 0) {
            ADD_FAILURE() << tool.toStdString() << " failed on " << arguments.join(' ').toStdString() << ": "
                          << process.errorString().toStdString() << ' '
                          << process.readAllStandardError().toStdString();
            return {};
        }
        return process.readAllStandardOutput();
    }

} // namespace

QString info(const QString& file, const QString& field)
{
    const QString report = QString::fromUtf8(run(QStringLiteral("pdfinfo"), {file}));
    const QString label = field + QLatin1Char(':');
    for (const QString& line : report.split(QLatin1Char('\n'))) {
        if (line.startsWith(label))
            return line.mid(label.size()).trimmed();
    }
    return {};
}

QString text(const QString& file)
{
    const QByteArray bytes =
        run(QStringLiteral("pdftotext"),
            {QStringLiteral("-enc"), QStringLiteral("UTF-8"), file, QStringLiteral("-")});
    return QString::fromUtf8(bytes);
}

QString textInDrawingOrder(const QString& file)
{
    const QByteArray bytes = run(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), QStringLiteral("-enc"),
                                                               QStringLiteral("UTF-8"), file, QStringLiteral("-")});
    return QString::fromUtf8(bytes);
}

int imageCount(const QString& file)
{
    // Two heading lines, then one line a picture.
    const QList<QByteArray> lines =
        run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), file}).trimmed().split('\n');
    return std::max<int>(0, static_cast<int>(lines.size()) - 2);
}

std::vector<QSize> imageSizes(const QString& file)
{
    // Two heading lines, then one line a picture: page, number, type, width,
    // height, ...
    const QList<QByteArray> lines =
        run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), file}).trimmed().split('\n');
    std::vector<QSize> sizes;
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QList<QByteArray> fields = lines[i].simplified().split(' ');
        if (fields.size() > 4)
            sizes.emplace_back(fields[3].toInt(), fields[4].toInt());
    }
    return sizes;
}

QImage firstPage(const QString& file, int dotsPerInch)
{
    QTemporaryDir folder;
    const QString stem = folder.filePath(QStringLiteral("page"));
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QString::number(dotsPerInch), QStringLiteral("-gray"), QStringLiteral("-png"),
         QStringLiteral("-singlefile"), file, stem});
    return QImage(stem + QStringLiteral(".png"));
}

} // namespace pdf
