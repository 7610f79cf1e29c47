# What a publisher supplies. Without it the game opens pages of its own: an address that is a bare file name stands for
# one of the pages in packaging/pages, which come with the game.

# ormalis_setting(NAME DEFAULT HELP). A build folder from before the game had pages of its own still holds the old
# placeholders under example.org, which lead nowhere: they give way to the default.
function(ormalis_setting name default help)
    if("${${name}}" MATCHES "example\\.org")
        set(${name} "${default}" CACHE STRING "${help}" FORCE)
    else()
        set(${name} "${default}" CACHE STRING "${help}")
    endif()
endfunction()

ormalis_setting(AD_APP_ID "" "The ad network's identifier for the app")
ormalis_setting(INTERSTITIAL_AD_UNIT_ID "" "The ad network's interstitial unit")
ormalis_setting(DATE_TIME_URL "" "The server's date and time")
ormalis_setting(TERMS_OF_SERVICE_URL "terms.html" "The terms of service")
ormalis_setting(STORE_PAGE_URL "" "The store page that players share; without one they share a few words about the game")
ormalis_setting(STORE_RATING_URL "about.html" "Where players rate the game")
ormalis_setting(STUDIO_PAGE_URL "about.html" "The studio's page")
ormalis_setting(SUPPORT_PAGE_URL "support.html" "The support page")
ormalis_setting(PRIVACY_POLICY_URL "privacy.html" "The privacy policy")

if(STORE_PAGE_URL)
    set(ORMALIS_SHARED_TEXT "${STORE_PAGE_URL}")
else()
    string(CONCAT ORMALIS_SHARED_TEXT "Ormalis, a jeweler's puzzle: set pieces of gold and gemstone into rings, owls and "
                  "tiaras, on a journey of 76 jewels from a village workshop to a royal wedding.")
endif()

configure_file(src/platform/BuildSettings.h.in generated/platform/BuildSettings.h @ONLY)

# The pages and the notices that they point to, where the program in the build folder finds them. cmake/Install.cmake
# installs the folder as it is.
file(GLOB ORMALIS_PAGES CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/packaging/pages/*.html"
     "${CMAKE_CURRENT_SOURCE_DIR}/packaging/pages/*.css")
foreach(page ${ORMALIS_PAGES})
    get_filename_component(name "${page}" NAME)
    configure_file("${page}" "${CMAKE_BINARY_DIR}/pages/${name}" @ONLY)
endforeach()
configure_file(NOTICES.md "${CMAKE_BINARY_DIR}/pages/NOTICES.md" COPYONLY)
