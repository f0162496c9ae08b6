#pragma once
// Sets an environment variable for the life of the object and puts the old value back after.
// Tests name the user's program folder this way (SKOLITOR_HOME), never the real home.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

class ScopedEnv
{
public:
    // A null `value` unsets the variable.
    ScopedEnv(const char *name, const QString &value)
        : m_name(name), m_previous(qgetenv(name)), m_wasSet(qEnvironmentVariableIsSet(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value.toLocal8Bit());
    }
    ~ScopedEnv()
    {
        if (m_wasSet)
            qputenv(m_name, m_previous);
        else
            qunsetenv(m_name);
    }
    ScopedEnv(const ScopedEnv &) = delete;
    ScopedEnv &operator=(const ScopedEnv &) = delete;

private:
    const char *m_name;
    QByteArray m_previous;
    bool m_wasSet;
};
