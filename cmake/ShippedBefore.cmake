# Earlier shipped versions of files under UserData, as "<path below the data folder>|<SHA-256>".
# They serve an install that has no record of what the build placed (OakenmirrorData/.placed-files:
# one made before the build kept it, or whose record was deleted): there an installed copy that is
# still byte for byte one of these counts as never changed by its user, so installing refreshes it like
# any other shipped file (a fixed print design reaches those who never touched theirs), and the build
# names each file it refreshes so. Once the record is kept, it alone says which files the build placed
# (a record that is there but of no use leaves every changed file as the user's). When a shipped
# UserData file changes, add its old
# version's line here:
#   git show <commit>:data/OakenmirrorData/<path> | sha256sum
# (the placement test checks that every earlier version in the history is listed).
#
# When a print design's lists move, in part, to other pages, its old version's line names those
# pages after the checksum: "<path>|<SHA-256>|<page>|<page>...". A build that refreshes that version
# adds them to a page queue its user changed, right after the refreshed page, so the pages the user
# queued go on printing every list they printed (the placement test checks this for every earlier
# set of designs in the history).
#
# Read at every build by the data placement (src/core/DataPlacement.h): one quoted entry a line.
set(SHIPPED_BEFORE
  "UserData/ChClassMenuList|9ed1eb0aedfd61255405ce36f4b2d675c9bb06de68acddc0256f787102f4d244"
  "UserData/PrintTemplateData/Print Design 1st Page|05a251af5bb6d0ec99858adaf0e8c656d6f75ccb9dc8531c1c6ddf4acf167b64"
  "UserData/PrintTemplateData/Print Design 1st Page|95bd2bc7af9b779cf53801eda1cd34a7dcdcbbb195d6ebb458d329671c8000dc"
  "UserData/PrintTemplateData/Print Design Second Page|44a776f14e413289910af482cfc5abdf81f89ab58c46a9330ef36c303de45eea|Print Design Race and Class Page"
  "UserData/PrintTemplateData/Print Design Second Page|47e2d61642cb976aa35858cb18502ee5dd98a7f3fd8b1182966fbe72f33556f5|Print Design Race and Class Page"
  "UserData/PrintTemplateData/Print Design Second Page|5ea715373461b8ae98c2a594d465e98a96897974741d2ae8f170d49067c77e0b"
  "UserData/PrintTemplateData/Print Design Race and Class Page|7b2966709478fc7176df32d63f6292508978ffb09a57de794f3e6f4018b1400e"
  "UserData/PrintTemplateData/Print Design Spell List Page|f6e4ce3623f7dd64405a50ede4640b624d239173a58670b8272923356119b7d6|Print Design Race and Class Page"
  "UserData/PrintTemplateData/Print Design Spell List Page|dac85879712fffce163b07dc5bb3358257e6b6d44ada7d72ba0ab7821f4d13dc"
  "UserData/PrintTemplateData/TemplateList|6fbae8d44f3739d7348755de2c839709d0184d28b9afba210f047108bf1e66b1"
  "UserData/SkillsList|07606f3dc2bf467f11b66f4cc0b2855a15e975ee639043ebfabe84a96e8c4a4e"
)
