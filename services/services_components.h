#pragma once
// The component types of the ads, analytics and payments that scene files may name, the stand-ins of
// this machine's host classes and the runner line `standin`.

void register_services_components();
