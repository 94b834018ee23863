// libFuzzer target: the link file reader on arbitrary bytes. Beyond crashes and stalls, it checks
// what the commands rely on: every link read has a name, a size of 0 or more and a line within
// the file, lines come in order, and a link written as a standard form reads back the same.
#include "links/LinkReader.h"

#include <cstdlib>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView content(data, qsizetype(size));
    const QString source = QStringLiteral("fuzz.txt");
    const LinkReading reading = ReadLinkBytes(content, source);
    const qint64 lineEnds = content.count('\n') + content.count('\r');
    qint64 lastLine = 0;
    for (const Link& link : reading.links) {
        require(!link.name.isEmpty() && link.size >= 0);
        require(link.line > lastLine && link.line <= lineEnds + 1);
        lastLine = link.line;
        const QString form = StandardForm(link);
        const LinkReading again = ReadLinkBytes(form.toUtf8(), source);
        require(again.links.size() == 1 && again.refused.isEmpty());
        require(StandardForm(again.links[0]) == form);
    }
    for (const RefusedLine& line : reading.refused)
        require(line.line >= 1 && line.line <= lineEnds + 1 && !line.reason.isEmpty());
    return 0;
}
