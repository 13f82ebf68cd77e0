#pragma once
// Settings of one installation that must not live in the code (the database role password...).
//
// installationSetting("role_password") looks, in this order, at:
//   1. the environment variable VORNE_ROLE_PASSWORD (VORNE_ followed by the upper-cased key);
//   2. the INI file named by the environment variable VORNE_CONFIG when it is set (a name that
//      does not exist is refused); otherwise the first that exists of vorne.conf beside the
//      executable and $XDG_CONFIG_HOME/vorne/vorne.conf (~/.config/vorne/vorne.conf);
//   3. the workstation's system file /etc/vorne/vorne.conf (VORNE_SYSTEM_CONFIG names another),
//      owned and written by root only and readable by its group, not by others; a user outside
//      that group has no system settings.
// INI format: a group line "[vorne]" followed by "key = value" lines; the value is taken as
// written, trimmed, without one pair of surrounding double quotes; lines starting with ';' or
// '#' are comments. A setting found nowhere is an empty text.
// Values are returned to the caller only: nothing here logs or shows them. The settings file holds
// passwords and decides where the programs connect: it is read only when it is a regular file
// (a pipe or a device would hang or feed the reader), owned by the user running the program and
// neither readable nor writable by its group or other users; any other file is refused with a
// vorne::Exception instead of being read.
#include <QByteArray>
#include <QString>

namespace vorne {

QString installationSetting(const QString& key);

// The settings file installationSetting() reads (empty when there is none).
QString installationSettingsFile();

// The value of `key` in `contents`, the text of the settings file `file` (named in messages).
// Throws vorne::Exception when the line holding the value is not valid UTF-8.
QString settingInFileText(const QByteArray& contents, const QString& key, const QString& file);

} // namespace vorne
