// The stand-in site of each engine, one file each (sites/engineNNsite.cpp), made of the pieces
// in sites/sitekit.h.
#pragma once

#include "site.h"

#include <memory>

namespace zembrax::standin {

// Declares one maker per engine, 37 in all, each handing its caller a new Site that the caller
// then owns. The server holds such sites in a list and deals with them through the Site interface
// alone, so a site's own class need not be known outside the place that makes it.
std::unique_ptr<Site> makeEngine01Site();
std::unique_ptr<Site> makeEngine02Site();
std::unique_ptr<Site> makeEngine03Site();
std::unique_ptr<Site> makeEngine04Site();
std::unique_ptr<Site> makeEngine05Site();
std::unique_ptr<Site> makeEngine06Site();
std::unique_ptr<Site> makeEngine07Site();
std::unique_ptr<Site> makeEngine08Site();
std::unique_ptr<Site> makeEngine09Site();
std::unique_ptr<Site> makeEngine10Site();
std::unique_ptr<Site> makeEngine11Site();
std::unique_ptr<Site> makeEngine12Site();
std::unique_ptr<Site> makeEngine13Site();
std::unique_ptr<Site> makeEngine14Site();
std::unique_ptr<Site> makeEngine15Site();
std::unique_ptr<Site> makeEngine16Site();
std::unique_ptr<Site> makeEngine17Site();
std::unique_ptr<Site> makeEngine18Site();
std::unique_ptr<Site> makeEngine19Site();
// The names from here to makeEngine37Site are also declared in the nested namespace secondgroup.
// Those are separate functions: code inside that namespace that calls one without qualification
// gets the nested one, not this one.
std::unique_ptr<Site> makeEngine20Site();
std::unique_ptr<Site> makeEngine21Site();
std::unique_ptr<Site> makeEngine22Site();
std::unique_ptr<Site> makeEngine23Site();
std::unique_ptr<Site> makeEngine24Site();
std::unique_ptr<Site> makeEngine25Site();
std::unique_ptr<Site> makeEngine26Site();
std::unique_ptr<Site> makeEngine27Site();
std::unique_ptr<Site> makeEngine28Site();
std::unique_ptr<Site> makeEngine29Site();
std::unique_ptr<Site> makeEngine30Site();
std::unique_ptr<Site> makeEngine31Site();
std::unique_ptr<Site> makeEngine32Site();
std::unique_ptr<Site> makeEngine33Site();
std::unique_ptr<Site> makeEngine34Site();
std::unique_ptr<Site> makeEngine35Site();
std::unique_ptr<Site> makeEngine36Site();
std::unique_ptr<Site> makeEngine37Site();

} // namespace zembrax::standin
