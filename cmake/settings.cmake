# The settings that a build can be given with -D. The environment overrides them at launch.
set(DECANT_PAYMENT_URL "" CACHE STRING "The payment service's base address, ending in /api/v1")
set(DECANT_PAYMENT_APP_KEY "" CACHE STRING "The key that names the game to the payment service")
set(DECANT_PAYMENT_SECRET "" CACHE STRING "The secret that signs payment requests")
set(DECANT_ADS_GAME_ID "1234567" CACHE STRING "The advertising service's game id")
set(DECANT_VERSION_URL "https://decant.example/checkversion" CACHE STRING "Gives the current version")
set(DECANT_STORE_URL "link to your app" CACHE STRING "The game's store page")
set(DECANT_SUPPORT_EMAIL "support@decant.example" CACHE STRING "Where the contact button writes to")

configure_file(src/app/built_in_settings.h.in generated/built_in_settings.h @ONLY)
