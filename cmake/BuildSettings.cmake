# Accounts and addresses of the outside services. The defaults are placeholders, which the local stand-ins
# accept; a publisher sets the real ones with -D. Code reads them from "game/shared/BuildSettings.h".
set(BRAKKO_ANALYTICS_KEY "PLACEHOLDER000000000" CACHE STRING "Analytics API key: 20 capitals and digits")
set(BRAKKO_OFFER_WALL_ID "00000000-0000-0000-0000-000000000000" CACHE STRING "Offer wall application id: a UUID")
set(BRAKKO_OFFER_WALL_KEY "placeholder000000000" CACHE STRING "Offer wall secret key: 20 letters and digits")
set(BRAKKO_INTERSTITIAL_UNIT "0" CACHE STRING "Interstitial ad unit: an integer")
set(BRAKKO_VIDEO_GAME_ID "00000" CACHE STRING "Rewarded-video game identifier")
set(BRAKKO_VIDEO_ENERGY_ITEM "four_energy" CACHE STRING "Rewarded-video item of the fourth energy")
set(BRAKKO_VIDEO_UNLOCK_ITEM "unlock_level" CACHE STRING "Rewarded-video item of an opened gate")
set(BRAKKO_REACHABILITY_URL "http://example.com/" CACHE STRING "Polled while a video is asked for")
set(BRAKKO_STORE_URL "https://example.com/brakko" CACHE STRING "The game's store page")
set(BRAKKO_NETWORK_SETTINGS_URL "settings://network" CACHE STRING "Opens the system's network settings")
