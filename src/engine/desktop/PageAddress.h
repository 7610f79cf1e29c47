// What the browser is handed for an address that the game opens. A publisher's address goes as it is; a bare file
// name stands for one of the pages that come with the game, which lie in a folder of their own.
#pragma once

#include <string>

namespace engine {

// A file:// address of that page, without the query that a publisher's page may take; empty when the name leads
// outside the folder or no such page is there.
std::string BrowserAddress(const std::string& address, const std::string& pageFolder);

// Whether the address is a bare page name rather than one with a scheme, such as https: or mailto:.
bool IsShippedPage(const std::string& address);

} // namespace engine
