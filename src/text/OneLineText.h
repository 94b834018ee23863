#pragma once

#include <QString>

/** `text` with every character that could break its line or turn the direction of what follows
 *  written as one space: the C0 controls U+0000–U+001F (tab, line feed and carriage return
 *  among them), U+007F, the C1 controls U+0080–U+009F, the line and paragraph separators
 *  U+2028 and U+2029, and the bidirectional embeddings, overrides and isolates U+202A–U+202E and
 *  U+2066–U+2069. Every other character, and the text's length, stay as they are. */
QString OneLineText(QString text);
