#pragma once
// A save dialog that offers a file name and leaves the question about
// replacing an existing file to the caller, who asks it through the dialog
// service. With the program's dialog service it is the system's save dialog
// with the name filled in; with any other service (the tests' scripted one)
// it asks as saveFileName does.

#include <optional>
#include <string>

#include "data/Dialogs.h"

namespace kalv {

std::optional<std::string> SaveFileOffered(DialogService& dialogs, const std::string& title, const std::string& filter,
                                           const std::string& offeredName);
// The name the last such dialog offered (for tests).
const std::string& LastOfferedFileName();

}  // namespace kalv
