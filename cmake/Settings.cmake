# What a publisher supplies. The defaults lie under the reserved example.org and lead nowhere.
set(AD_APP_ID "app.ads.example.org" CACHE STRING "The ad network's identifier for the app")
set(INTERSTITIAL_AD_UNIT_ID "interstitial.ads.example.org" CACHE STRING "The ad network's interstitial unit")
set(DATE_TIME_URL "https://example.org/plinkett-2/datetime.php" CACHE STRING "The server's date and time")
set(TERMS_OF_SERVICE_URL "https://example.org/ormalis/terms" CACHE STRING "The terms of service")
set(STORE_PAGE_URL "https://example.org/store/ormalis" CACHE STRING "The store page that players share")
set(STORE_RATING_URL "https://example.org/store/ormalis/rate" CACHE STRING "Where players rate the game")
set(STUDIO_PAGE_URL "https://example.org/" CACHE STRING "The studio's page")
set(SUPPORT_PAGE_URL "https://example.org/support" CACHE STRING "The support page")
set(PRIVACY_POLICY_URL "https://example.org/ormalis/privacy" CACHE STRING "The privacy policy")

configure_file(src/platform/BuildSettings.h.in generated/platform/BuildSettings.h @ONLY)
