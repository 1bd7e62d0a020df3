#pragma once

#include <firebird/Interface.h>

#include <QString>
#include <QStringList>

// A connection to a database server's service manager: the local engine when
// the server name is empty, otherwise the named server over TCP. The parameters
// are "user_name=" and "password=" lines; the password goes to the server only.
class FbServices {
public:
    FbServices() = default;
    ~FbServices();
    FbServices(const FbServices&) = delete;
    FbServices& operator=(const FbServices&) = delete;

    void setServerName(const QString& name) { serverName_ = name; }
    QStringList& params() { return params_; }

    // Throws DbError, or std::invalid_argument for an unknown parameter.
    void attach();
    void detach() noexcept;

    // The files of the databases the server has attached now.
    QStringList attachedDatabases();

private:
    QString serverName_;
    QStringList params_;
    Firebird::IService* service_ = nullptr;
};
