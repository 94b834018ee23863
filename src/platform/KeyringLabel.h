#pragma once

#include <QMap>
#include <QString>

/** Gives the Secret Service items whose attributes are `attributes` the label `label`, the name
 *  a keyring manager shows for them; their attributes, by which they are found, stay as they
 *  are. Does nothing where no Secret Service answers on the session bus (KWallet alone, another
 *  system): a label is only a name. */
void LabelKeyringItems(const QMap<QString, QString>& attributes, const QString& label);
