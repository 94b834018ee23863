#include "Link.h"

QString StandardForm(const Link& link)
{
    return link.sha1.toHex() + u'#' + QString::number(link.size) + u'#' + link.name;
}

LinkKey KeyOf(const Link& link)
{
    return {link.sha1, link.size};
}
