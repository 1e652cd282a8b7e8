/*
 * Starts the cloud for an operator's scene and words its errors. The address is checked before
 * Initialize, so a missing setting leaves the client unstarted. The returned text goes straight to
 * the scene's console, where an empty one leaves the report blank.
 */
#include "apps/tools/console/OperatorCloud.h"

#include "core/Locale.h"
#include "core/Log.h"
#include "core/Settings.h"
#include "shell/Carrier.h"

namespace dunmere {

std::string StartOperatorCloud(Carrier& carrier) {
  if (carrier.settings.Text("CloudDatabaseAddress").empty()) {
    Log("The operator's tools have no server: settings.json of the data folder gives no CloudDatabaseAddress");
    return "Нет адреса сервера: CloudDatabaseAddress не задан в settings.json папки данных.";
  }
  carrier.cloud.Initialize();
  return "";
}

std::string GetErrorMessage(db::Error error) {
  switch (error) {
    case db::Error::EmailAlreadyInUse:
    case db::Error::WrongPassword: return Tr("oerrorlogin");
    case db::Error::WeakPassword: return Tr("oerrorpass");
    default: return Tr("oerrorauth", {std::string(db::NameOf(error))});
  }
}

}  // namespace dunmere
