/*
 * Words a database error in the current language; an error without a case of its own is shown by
 * its name.
 */
#include "apps/tools/console/OperatorErrors.h"

#include "core/Locale.h"

namespace dunmere {

std::string GetErrorMessage(db::Error error) {
  switch (error) {
    case db::Error::EmailAlreadyInUse:
    case db::Error::WrongPassword: return Tr("oerrorlogin");
    case db::Error::WeakPassword: return Tr("oerrorpass");
    default: return Tr("oerrorauth", {std::string(db::NameOf(error))});
  }
}

}  // namespace dunmere
