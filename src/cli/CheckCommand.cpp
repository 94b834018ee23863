/*
 * Reads the link files that check compares with a folder, and writes the compared entries as
 * check's output. ReadCheckInput feeds every file into one collector, so the reading it returns
 * holds the links of all files in the order given. FormatCheck writes the entries as TSV or as an
 * indented JSON array, and CheckSummary counts them by state. Both the JSON output and the summary
 * take their state words from stateName, so the two always agree.
 */
#include "CheckCommand.h"

#include "LinksCommand.h"
#include "ListingOutput.h"
#include "Voice.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

namespace {

QString stateName(LinkState state)
{
    // Unlinked leaves the switch instead of returning inside it, so every state still has a case
    // and the function still ends in a return.
    switch (state) {
    case LinkState::Found:
        return QStringLiteral("found");
    case LinkState::Missing:
        return QStringLiteral("missing");
    case LinkState::Unlinked:
        break;
    }
    return QStringLiteral("unlinked");
}

QByteArray tsv(const QList<CheckedEntry>& entries)
{
    QString text;
    for (const CheckedEntry& entry : entries) {
        QStringList fields;
        switch (entry.state) {
        case LinkState::Found:
            fields = {QStringLiteral("="), entry.path, entry.link.name};
            break;
        case LinkState::Missing:
            // The empty second field keeps the link's name in the third column, where a found
            // entry has it too.
            fields = {QStringLiteral("-"), QString(), entry.link.name};
            break;
        case LinkState::Unlinked:
            fields = {QStringLiteral("+"), entry.path};
            break;
        }
        text += TsvLine(fields);
    }
    return text.toUtf8();
}

QJsonValue textOrNull(const QString& text)
{
    return text.isEmpty() ? QJsonValue() : QJsonValue(text);
}

QByteArray json(const QList<CheckedEntry>& entries)
{
    QJsonArray array;
    for (const CheckedEntry& entry : entries) {
        const bool unlinked = entry.state == LinkState::Unlinked;
        // Name is null for an unlinked file, which has no link, and sha1 is hex only when
        // sha1Known is set. Size is written for every state.
        array.append(QJsonObject{
            {QStringLiteral("state"), stateName(entry.state)},
            {QStringLiteral("path"), textOrNull(entry.path)},
            {QStringLiteral("name"), unlinked ? QJsonValue() : QJsonValue(entry.link.name)},
            {QStringLiteral("sha1"),
             entry.sha1Known ? QJsonValue(entry.link.sha1.toHex()) : QJsonValue()},
            {QStringLiteral("size"), entry.link.size},
        });
    }
    return QJsonDocument(array).toJson(QJsonDocument::Indented);
}

} // namespace

std::optional<LinkReading> ReadCheckInput(const QStringList& files)
{
    LinkCollector sink;
    for (const QString& file : files) {
        QString error;
        // The first file that cannot be read ends the reading, and refused lines gathered up to
        // then are not said; they are said only after every file has been read.
        if (!ReadLinkFile(file, sink, error)) {
            Say(QCoreApplication::translate("LinksCommand", "cannot read %1: %2").arg(file, error));
            return std::nullopt;
        }
    }
    for (const RefusedLine& line : std::as_const(sink.reading.refused))
        SayRefusedLine(line);
    return std::move(sink.reading);
}

QByteArray FormatCheck(const QList<CheckedEntry>& entries, OutputFormat format)
{
    return format == OutputFormat::Json ? json(entries) : tsv(entries);
}

QJsonObject CheckSummary(const QList<CheckedEntry>& entries)
{
    QJsonObject counts;
    // Every state gets a key even when no entry is in it. For 3 found and 1 missing the object is
    // {found: 3, missing: 1, unlinked: 0}.
    for (const LinkState state : {LinkState::Found, LinkState::Missing, LinkState::Unlinked}) {
        const auto inState = [state](const CheckedEntry& entry) { return entry.state == state; };
        counts.insert(stateName(state),
                      qint64(std::count_if(entries.begin(), entries.end(), inState)));
    }
    return counts;
}
