/*
 * Builds a link's textual standard form and its identity key.
 */
#include "Link.h"

#include <QStringBuilder>

QString StandardForm(const Link& link)
{
    return link.sha1.toHex() % u'#' % QString::number(link.size) % u'#' % link.name;
}

LinkKey KeyOf(const Link& link)
{
    return {link.size, link.sha1};
}
