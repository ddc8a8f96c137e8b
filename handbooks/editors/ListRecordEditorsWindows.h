#pragma once
// Installs the editors of the list handbooks' records with their launchers: declarant
// categories and social statuses, obtaining types, analysis group packs and their groups.
void RegisterListRecordEditors();
