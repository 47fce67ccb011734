# Accounts and addresses of the outside services. The defaults are placeholders, which the local stand-ins
# accept; a publisher sets the real ones with -D. Code reads them from "game/shared/BuildSettings.h".
set(BRAKKO_ANALYTICS_KEY "PLACEHOLDER000000000" CACHE STRING "Analytics API key: 20 capitals and digits")
set(BRAKKO_OFFER_WALL_ID "00000000-0000-0000-0000-000000000000" CACHE STRING "Offer wall application id: a UUID")
set(BRAKKO_OFFER_WALL_KEY "placeholder000000000" CACHE STRING "Offer wall secret key: 20 letters and digits")
